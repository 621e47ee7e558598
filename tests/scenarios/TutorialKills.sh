#!/bin/bash
# A game closed inside the scripted first race before the car is chosen starts it again, with a new made-up name, and
# books nothing; closed after the choice, it opens the menu as usual and pays the booking once.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

first=$("$playtest" --front-end league --seed 1 --profile "$folder/before" - 2>&1 <<'SCRIPT'
until NameBox 40
print NickName
SCRIPT
) || { echo "$first"; echo "The first start did not reach the name box"; exit 1; }
# Its first open was never recorded, so the start-up asks which save to keep.
again=$("$playtest" --front-end league --seed 2 --profile "$folder/before" - 2>&1 <<'SCRIPT'
until OverwriteButton 40
tap OverwriteButton
until NameBox 40
print NickName
expect GameTutorialCompleted (unset)
expect IsFirstOpenGame (unset)
expect EndGameRewardData (unset)
expect Coin 500
SCRIPT
) || { echo "$again"; echo "A game closed inside the first race did not start it again"; exit 1; }
name() { grep -o '^NickName=.*' <<<"$1" | cut -c20-; }
if [[ "$(name "$first")" == "$(name "$again")" || ! "$(name "$again")" =~ ^ID[0-9]{6}$ ]]; then
    echo "$first"
    echo "$again"
    echo "The second start did not make up a new name"
    exit 1
fi

"$playtest" --front-end league --seed 1 --profile "$folder/after" - <<'SCRIPT' >"$folder/out.txt" 2>&1 ||
until NameBox 40
tap ConfirmName
tap SkipTutorial
tap FirstCar2
tap FirstCarDone
expect GameTutorialCompleted Yes
SCRIPT
    { cat "$folder/out.txt"; echo "The first car was not chosen"; exit 1; }
"$playtest" --front-end league --seed 1 --profile "$folder/after" - <<'SCRIPT' >"$folder/out.txt" 2>&1 ||
until OpenChest 60
tap OpenAll
tap ClaimCards
until PlayButton 30
expect Coin 2000
expect Star 3
expect EndGameRewardData (unset)
expect SelectedFirstCarId s_70
SCRIPT
    { cat "$folder/out.txt"; echo "A game closed after the choice did not pay the booking in the menu"; exit 1; }
"$playtest" --front-end league --seed 1 --profile "$folder/after" - <<'SCRIPT' >"$folder/out.txt" 2>&1 ||
until PlayButton 60
wait 5
expect Coin 2000
expect Star 3
SCRIPT
    { cat "$folder/out.txt"; echo "The booking was paid twice"; exit 1; }
