#!/bin/bash
# A seed and a script give one game, whether all of it is drawn, some frames or none.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# state SEED PAUSE [OPTION]: PAUSE is the command between the others.
state() {
    "$playtest" --seed "$1" --size 384x216 "${@:3}" - <<END | tail -n 1 | cut -d ' ' -f 1,10
set isOnboardingCompleted 1
set PlayerCurrentLevel 23
tap RaceButton
$2
tap SwipePanel
wait 7
$2
key 1
key Left
key 2
wait 3
$2
key 3
key Right
wait 5
END
}

undrawn=$(state 1 '')
drawn=$(state 1 '' --render)
glimpsed=$(state 1 "shot $folder/shot.png")
another=$(state 2 '')
printf '%s\n' "undrawn  $undrawn" "drawn    $drawn" "glimpsed $glimpsed" "another  $another"
[[ $undrawn == *state=* && $drawn == "$undrawn" && $glimpsed == "$undrawn" && $another != "$undrawn" ]]
