#!/bin/bash
# A new player of the league comes through the start-up and the frame-rate choice to the home tab, which takes the
# arrows; the first open is then closed, and a league beyond the player's level shows its padlock.
set -euo pipefail
playtest=$1

cat "$(dirname "$0")/support/LeagueTutorialDone.play" - <<'SCRIPT' | "$playtest" --front-end league --seed 1 -
tap Fps30 20
tap FrameRateDone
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
