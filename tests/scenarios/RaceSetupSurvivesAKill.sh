#!/bin/bash
# A kill in the race set-up before the race is accepted loses nothing: the next start shows the same league, car and
# boosters. So does a kill on the grid, which also takes no fee.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

profile=$'set RACECOUNT 1\nset IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset Coin 5000\nset s_9carId s_9\nset s_9carCollected 1\nset s_9Level 1\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1'
choose=$'until PlayButton 40\ntap PlayButton\nuntil SetupOk 5\ntap ChangeCar\nuntil ShowRoomClose 3\nkey Right\nuntil \"COMET\"\nkey Return\nuntil QualifyBack 5\ntap QualifyBack\nuntil SetupOk 5\ntap BoosterSlot3\ntap turbo_1\nprint UsedBoosterAtLeagues'

coproc game { exec "$playtest" --seed 1 --front-end league --profile "$folder/p" -; }
pid=$game_PID
echo "$profile"$'\n'"$choose" >&"${game[1]}"
while read -r line <&"${game[0]}"; do
    [[ $line == UsedBoosterAtLeagues=* ]] && break
done
[[ $line == "UsedBoosterAtLeagues=sleep_1+slick_1+turbo_1" ]] || { echo "The swap was not stored: $line"; exit 1; }
sleep 1
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true

"$playtest" --front-end league --profile "$folder/p" - <<<$'until PlayButton 40\ntap PlayButton\nuntil "ROOKIE ROW" 5\nuntil "COMET" 5\nexpect UsedBoosterAtLeagues sleep_1+slick_1+turbo_1' >/dev/null ||
    { echo "The league, car or boosters of the set-up were lost with the kill"; exit 1; }

coproc game { exec "$playtest" --seed 1 --front-end league --profile "$folder/p" -; }
pid=$game_PID
echo $'until PlayButton 40\ntap PlayButton\nuntil SetupOk 5\ntap SetupOk\ntap RaceWithoutLaunch\nuntil RaceButton 10\nprint Coin' >&"${game[1]}"
while read -r line <&"${game[0]}"; do
    [[ $line == Coin=* ]] && break
done
[[ $line == "Coin=5000" ]] || { echo "The grid took a fee before the race was accepted: $line"; exit 1; }
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true

"$playtest" --front-end league --profile "$folder/p" - <<<$'until PlayButton 40\ntap PlayButton\nuntil "ROOKIE ROW" 5\nuntil "COMET" 5\nexpect UsedBoosterAtLeagues sleep_1+slick_1+turbo_1\nexpect Coin 5000' >/dev/null ||
    { echo "A kill on the grid lost the set-up or took the fee"; exit 1; }
