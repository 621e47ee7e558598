#!/bin/bash
# A new league player's first start goes into the scripted first race. The name box refuses a name too short and one
# too long, each time with its warning, and takes "Rex": the guide greets Rex by name, the plate over the car shows it,
# and so does the race after it. Done stays away until a car is tapped; the choice gives each first car a card and its
# skin, and keeps the chosen one as the first car.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --front-end league --seed 1 --profile "$folder" - >"$folder/out.txt" 2>&1 <<'SCRIPT' ||
until NameBox 40
expect IsFirstOpenGame (unset)
expect Coin 500
tap NameField
key End
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type AB
tap ConfirmName
until "3 to 8 characters, with no spaces" 2
until NameBox
tap NameField
key End
key Backspace
key Backspace
type ABCDEFGHI
tap ConfirmName
until "3 to 8 characters, with no spaces" 2
tap NameField
key End
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Rex
tap ConfirmName
until SkipTutorial 2
wait 1
print greeting
screen
until FirstCar1 40
print choice
screen
tap FirstCar3
tap FirstCarDone
expect SelectedFirstCarId s_23
expect s_14carCollected 1
expect s_70carCollected 1
expect s_23carCollected 1
expect s_14currentCarSkin flames
expect s_70currentCarSkin stripes
expect s_23currentCarSkin racer
expect s_14carSkin default-flames
expect GameTutorialCompleted Yes
expect IsFirstOpenGame No
expect Coin 0
until StartLine 30
until "Rex" 10
SCRIPT
    { cat "$folder/out.txt"; echo "The scripted first race did not take the name and the first car"; exit 1; }

greeting=$(sed -n '/^greeting=/,/^choice=/p' "$folder/out.txt")
grep -q 'text "Good to have you with us, racer Rex"' <<<"$greeting" ||
    { echo "$greeting"; echo "The guide did not greet Rex by name"; exit 1; }
grep -q 'text "Rex"' <<<"$greeting" || { echo "$greeting"; echo "The plate did not show Rex"; exit 1; }
choice=$(sed -n '/^choice=/,$p' "$folder/out.txt" | sed '/^frames=/q')
if grep -q "FirstCarDone" <<<"$choice"; then
    echo "$choice"
    echo "Done could be pressed before a car was tapped"
    exit 1
fi
