#!/bin/bash
# A player whose first-car prompt is still set is fronted the three first cars in the menu, picks the second, and each
# of the three joins the garage with one card; PLAY then takes the chosen car to the first race's track. A player who
# owns no car and presses PLAY meets no error.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --front-end league --seed 1 --profile "$folder/new" - <<'SCRIPT' >"$folder/first.txt" 2>&1 ||
set GameTutorialCompleted Yes
set IsFirstOpenGame No
set showSelectedFirstCar 1
set isFramteRateMessageShow 1
until FirstCar1 40
until FirstCar3
tap FirstCar2
tap FirstCarDone
expect SelectedFirstCarId s_70
expect s_14carCollected 1
expect s_70carCollected 1
expect s_23carCollected 1
expect showSelectedFirstCar 0
until PlayButton 20
tap PlayButton
until StartLine 20
SCRIPT
    { cat "$folder/first.txt"; echo "The new player's first car was not chosen and raced"; exit 1; }
# The race's own interface is not there yet; anything else that goes wrong on the way is a fault.
if grep -v "RaceInterface" "$folder/first.txt" | grep -qi "^error"; then
    cat "$folder/first.txt"
    echo "The way from the first car to its race went wrong"
    exit 1
fi

# A second start does not offer the choice again.
"$playtest" --front-end league --seed 1 --profile "$folder/new" - <<'SCRIPT' >"$folder/again.txt" ||
until PlayButton 40
wait 2
screen
SCRIPT
    { echo "The league did not start again after the first car"; exit 1; }
if grep -q "CHOOSE YOUR CAR" "$folder/again.txt"; then
    echo "The first-car choice came again after it was made"
    exit 1
fi

# A player without a car who presses PLAY before any race is shown the set-up's need for a car.
out=$("$playtest" --front-end league --seed 1 --profile "$folder/carless" - 2>&1 <<'SCRIPT'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 0
until PlayButton 40
tap PlayButton
until "None of your cars fits this league." 10
SCRIPT
) || { echo "$out"; echo "A player without a car was not shown the need for one"; exit 1; }
if grep -qi "^error" <<<"$out"; then
    echo "$out"
    echo "PLAY without a car went wrong"
    exit 1
fi
