#!/bin/bash
# A player who reaches level 3 between races meets the instant boosters' welcome on the first accept, over the grid:
# its claim adds three instant boosters and the race starts, paying its fee once.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
source "$(dirname "$0")/support/StandInTracks.bash"
stand_in_track_scenes "$folder/res"
"$playtest" --seed 1 --front-end league - >/dev/null <<PLAY || { echo "The welcome did not grant its boosters and start the race"; exit 1; }
resources $folder/res
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
set RACECOUNT 1
set Coin 5000
set PerfectLaunchBoosterCount 1
until PlayButton 40
set streetRegime_1_regime_trophy 900
tap PlayButton
tap SetupOk
until RaceButton 10
tap RaceButton
until ClaimInstant 5
expect Coin 5000
tap ClaimInstant
expect InstantBoosterCount 3
until "LOADED TrackOsaka" 10
expect Coin 4800
PLAY
