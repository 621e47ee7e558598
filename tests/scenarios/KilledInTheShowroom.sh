#!/bin/bash
# Killed at any moment of an upgrade, a skin bought with diamonds or a paint opened by an ad in the league's showroom,
# the game starts again with a price and what it bought together or neither.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

prepare=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset Coin 5000\nset Diamond 100\nset s_4carId "s_4"\nset s_4carCollected 5\nset s_4levelconfigMultiplier 1.0'
report=$'print Coin\nprint Diamond\nprint s_4Level\nprint s_4levelconfigMultiplier\nprint s_4carSkin\nprint s_4currentCarSkin\nprint s_4carColors\nprint s_4carColorID'
open=$'until PlayButton 40\nwait 1\ntap GarageTab\ntap "KESTREL"\nuntil ShowRoomUpgrade'
steps=('key Return' 'tap SkinBuyButton' 'tap PaintButton' 'tap "PEARL WHITE"' 'wait 7' 'key Return')

# Turns a run's reports into one line each.
holdings() { head -n -1 | paste - - - - - - - -; }

"$playtest" --front-end league --profile "$folder/start" - <<<"$prepare"$'\nuntil PlayButton 40' >/dev/null
cp -r "$folder/start" "$folder/whole"
possible=$(printf "%s\n$report\n" "$open" "${steps[@]}" | "$playtest" --seed 1 --front-end league --profile "$folder/whole" - |
    holdings)
[[ $(echo "$possible" | tail -n 1) == *default-stripes*0-1* ]] || { echo "The skin or the paint was not bought:"; echo "$possible"; exit 1; }

# start PROFILE: runs the game on the commands written to descriptor 3; its output comes from 4.
start() {
    rm -f "$folder"/{in,out}
    mkfifo "$folder"/{in,out}
    "$playtest" --seed 1 --front-end league --profile "$1" - <"$folder/in" >"$folder/out" &
    game=$!
    exec 3>"$folder/in" 4<"$folder/out"
}

# kill_within MILLISECONDS
kill_within() {
    sleep "$((RANDOM % $1))e-3"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
}

for ((done = 0; done < ${#steps[@]}; ++done)); do
    cp -r "$folder/start" "$folder/$done"
    start "$folder/$done"
    printf '%s\n' "$open" "${steps[@]:0:done}" 'print Coin' "${steps[@]:done:2}" >&3
    read -r <&4
    kill_within 15
    found=$("$playtest" --front-end league --profile "$folder/$done" - <<<$'until PlayButton 40\n'"$report" | holdings)
    echo "$found" | tee -a "$folder/found"
    [[ $'\n'$possible$'\n' == *$'\n'"$found"$'\n'* ]] || { echo "The game never had that, only:"$'\n'"$possible"; exit 1; }
done
(($(sort -u "$folder/found" | wc -l) > 1)) || { echo "Hardly anything was saved:"; cat "$folder/found"; exit 1; }
