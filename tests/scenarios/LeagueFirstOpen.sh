#!/bin/bash
# A new player of the league comes through the start-up and the frame-rate choice to the home tab, which takes the
# arrows; the first open is then closed, and a league beyond the player's level shows its padlock.
set -euo pipefail
playtest=$1

"$playtest" --front-end league --seed 1 - <<'SCRIPT'
tap Fps30 20
tap FrameRateDone
tap FirstCar1
tap FirstCarDone
expect isFramteRateMessageShow 1
until PlayButton
expect IsFirstOpenGame No
key Right
expect LastLeagueId league2
until LeagueLock
tap PreviousLeague
expect LastLeagueId league1
until "ROOKIE ROW"
SCRIPT
