#!/bin/bash
# A kill between a stage's end and its end panel keeps what the stage earned for the next start, which pays it once.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

stage=$'set isOnboardingCompleted 1\nset IsRageUsed 1\ntap RaceButton\ntap SwipePanel'

earned=$("$playtest" --seed 1 --profile "$folder/whole" - <<<"$stage"$'\nuntil ContinueStatistics 300\nprint CoinAmount' |
    sed -n 's/^CoinAmount=//p')

# The game waits for its next command at the result, while the last frames reach the disk.
coproc game { exec "$playtest" --seed 1 --profile "$folder/cut" -; }
# Bash forgets game_PID as soon as it has reaped the game, which can be before the wait below.
pid=$game_PID
echo "$stage"$'\nuntil ResultBanner 300\nprint CoinAmount' >&"${game[1]}"
read -r before <&"${game[0]}"
sleep 1
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
((${before#CoinAmount=} < earned)) || { echo "The coins were paid before the kill: $before of $earned"; exit 1; }

for run in paid again; do
    "$playtest" --profile "$folder/cut" - <<<$'until RaceButton\nexpect PlayerCurrentLevel 2\nexpect CoinAmount '"$earned" >/dev/null \
        || { echo "Not paid once on the start after the kill ($run)"; exit 1; }
done
