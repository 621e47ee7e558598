#!/bin/bash
# A player with perfect launches who has not had the lesson meets it in the race: the turbo box stops the race until
# its launch is pressed, which spends one, and then an arrow stops it until the lane change it asks for, here with the
# arrow buttons in force.
set -euo pipefail
playtest=$1

script=$(cat "$(dirname "$0")/support/LeagueRacer.play" - <<'SCRIPT'
set ShowedPerfectLaunchToolTip 0
set PerfectLaunchBoosterCount 2
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
tap PlayButton
tap NormalLeaguesButton
tap SetupOk
until RaceButton 20
tap RaceButton
key Return
until TurboLaunchMessageBox 40
expect ShowedPerfectLaunchToolTip 1
wait 3
tap LaunchLessonButton
expect PerfectLaunchBoosterCount 1
until SwipeLabel 10
tap LeftArrow
tap RightArrow
wait 0.5
screen
SCRIPT
)
out=$("$playtest" --seed 1 --front-end league - 2>&1 <<<"$script") || { echo "$out"; echo "The launch and lane lessons did not run"; exit 1; }
! grep -q 'CHANGE LANE NOW!' <<<"$out" || { echo "$out"; echo "The lane change did not end the lane lesson"; exit 1; }

# A fair player plays through the lessons as they come.
script=$(cat "$(dirname "$0")/support/LeagueRacer.play" - <<'SCRIPT'
set ShowedPerfectLaunchToolTip 0
set PerfectLaunchBoosterCount 2
until BuyStarter 40
wait 1
key Escape
play 1
expect ShowedPerfectLaunchToolTip 1
SCRIPT
)
out=$("$playtest" --seed 1 --front-end league - 2>&1 <<<"$script") || { echo "$out"; echo "The fair player was stuck in a lesson"; exit 1; }
