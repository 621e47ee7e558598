#!/bin/bash
# What one run of the game earned and chose is there for the next.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --seed 1 --profile "$folder" - <<'SCRIPT'
set isOnboardingCompleted 1
set CoinAmount 300
tap CoinAdButton
wait 12
expect CoinAmount 500
tap SettingsButton
tap MusicOff
SCRIPT

"$playtest" --seed 2 --profile "$folder" - <<'SCRIPT'
until RaceButton
until "500"
expect game_music_state 0
SCRIPT
