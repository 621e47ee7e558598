#!/bin/bash
# Killed at any moment, the game starts again with a wallet and a garage that it really had together.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

prepare=$'set isOnboardingCompleted 1\nset CoinAmount 9000'
report=$'print CoinAmount\nprint s_20Level\nprint s_4carCollected\nprint s_4Level'
steps=('tap GarageButton' 'tap UpgradeButton' 'tap CoinAdButton' 'wait 7' 'tap UpgradeButton' 'tap UpgradeButton'
    'key Right' 'tap BuyButton' 'tap UpgradeButton' 'tap CoinAdButton' 'wait 7' 'tap UpgradeButton' 'tap UpgradeButton')

# Turns a run's reports into one line each.
holdings() { head -n -1 | paste - - - -; }

"$playtest" --profile "$folder/start" - <<<"$prepare"$'\nuntil GarageButton' >/dev/null
cp -r "$folder/start" "$folder/whole"
possible=$(printf "%s\n$report\n" "${steps[@]}" | "$playtest" --seed 1 --profile "$folder/whole" - | holdings)

# start PROFILE: runs the game on the commands written to descriptor 3; its output comes from 4.
start() {
    rm -f "$folder"/{in,out}
    mkfifo "$folder"/{in,out}
    "$playtest" --seed 1 --profile "$1" - <"$folder/in" >"$folder/out" &
    game=$!
    exec 3>"$folder/in" 4<"$folder/out"
}

# kill_within MILLISECONDS
kill_within() {
    sleep "$((RANDOM % $1))e-3"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
}

for ((done = 1; done < ${#steps[@]}; ++done)); do
    cp -r "$folder/start" "$folder/$done"
    start "$folder/$done"
    printf '%s\n' "${steps[@]:0:done}" 'print CoinAmount' "${steps[@]:done:2}" >&3
    read -r <&4
    kill_within 15
    found=$("$playtest" --profile "$folder/$done" - <<<$'until GarageButton\n'"$report" | holdings)
    echo "$found" | tee -a "$folder/found"
    [[ $'\n'$possible$'\n' == *$'\n'"$found"$'\n'* ]] || { echo "The game never had that, only:"$'\n'"$possible"; exit 1; }
done
(($(sort -u "$folder/found" | wc -l) > 2)) || { echo "Hardly anything was saved."; exit 1; }

# While it makes its first files, and while it races.
for milliseconds in 30 100 300 900; do
    start "$folder/first"
    echo 'play 100' >&3
    kill_within $milliseconds
    "$playtest" --profile "$folder/first" - <<<'wait 3' >/dev/null
done
"$playtest" --profile "$folder/first" - <<<'play 1'
