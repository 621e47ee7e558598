#!/bin/bash
# A new player who takes the second first car, an offroad one, races its own league first, though that league opens
# only with a Rookie Row win. Back home the card and PLAY lead to a league the player can race, with its OK.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --front-end league --seed 1 --profile "$folder/p" - <<'SCRIPT' >"$folder/first.txt" 2>&1 ||
until NameBox 40
tap ConfirmName
tap SkipTutorial
tap FirstCar2
tap FirstCarDone
expect SelectedFirstCarId s_70
expect LastLeagueId league2
SCRIPT
    { cat "$folder/first.txt"; echo "The second first car was not chosen"; exit 1; }

"$playtest" --front-end league --seed 1 --profile "$folder/p" - <<'SCRIPT' >"$folder/races.txt" 2>&1 ||
until OpenChest 60
tap OpenAll
tap ClaimCards
until PlayButton 30
play 1
until "ROOKIE ROW" 20
tap PlayButton
until SetupOk 20
key Escape
play 1
SCRIPT
    { cat "$folder/races.txt"; echo "PLAY after the offroad league's race did not lead to a race"; exit 1; }
if ! grep -q "^race league=league2 " "$folder/races.txt" || ! grep -q "^race league=league1 " "$folder/races.txt"; then
    grep "^race " "$folder/races.txt" || true
    echo "The first race was not in the offroad league, or the next not in Rookie Row"
    exit 1
fi
if grep -qi "^error" "$folder/races.txt"; then
    grep -i "^error" "$folder/races.txt"
    echo "The way from the offroad league back to a race went wrong"
    exit 1
fi
