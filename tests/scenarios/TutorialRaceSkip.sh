#!/bin/bash
# A new player who skips the race after the scripted first race goes back to the menu the way a league race does,
# which pays the first race's 2000 coins and 3 stars and the skip's 500 coins, 3 stars and 35 XP, each once, also after
# a restart. The next league race is an ordinary one: it takes its fee and counts.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
run() { "$playtest" --front-end league --seed 1 --profile "$folder" - >"$folder/out.txt" 2>&1; }

run <<'SCRIPT' || { cat "$folder/out.txt"; echo "The skipped race did not pay both bookings in the menu"; exit 1; }
until NameBox 40
tap ConfirmName
tap SkipTutorial
tap FirstCar1
tap FirstCarDone
until CameraViewPopup 40
tap ChaseViewButton
until SkipRaceButton 40
tap SkipRaceButton
until OpenChest 60
tap OpenAll
tap ClaimCards
until PlayButton 30
wait 5
expect Coin 2500
expect Star 6
expect streetRegime_1_regime_trophy 35
expect RACECOUNT 1
SCRIPT

run <<'SCRIPT' || { cat "$folder/out.txt"; echo "The next race was not an ordinary league race"; exit 1; }
until PlayButton 40
wait 5
expect Coin 2500
expect Star 6
tap PlayButton
tap SetupOk
until RaceButton 20
tap RaceButton
until StartLine 30
expect Coin 2300
play 1
expect RACECOUNT 2
SCRIPT
grep -q '^race league=league1 ' "$folder/out.txt" || { cat "$folder/out.txt"; echo "The next race did not run"; exit 1; }
