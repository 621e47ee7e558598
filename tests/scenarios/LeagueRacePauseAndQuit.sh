#!/bin/bash
# A league race paused on the line goes on counting down where it left off; paused after GO, it can be left: the quit
# asks first, goes back to the menu and books nothing, the fee already paid.
set -euo pipefail
playtest=$1

script=$(cat "$(dirname "$0")/support/LeagueRacer.play" - <<'SCRIPT'
set PerfectLaunchBoosterCount 1
set Instructionturbo_1 1
set Instructionslick_1 1
set Instructionsleep_1 1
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
until Countdown 30
expect Coin 4800
key Escape
until ContinueButton 5
wait 5
screen
key Return
until "GO!" 10
wait 4
key Escape
tap QuitRaceButton
until QuitYes 5
tap QuitYes
until PlayButton 30
expect Coin 4800
SCRIPT
)
out=$("$playtest" --seed 1 --front-end league - 2>&1 <<<"$script") || { echo "$out"; echo "The league race could not be paused, continued and left"; exit 1; }
# The pause stood over the countdown, which did not run out behind it.
paused=$(sed -n '/^text "PAUSED"/,/^control/p' <<<"$out")
[ -n "$paused" ] || { echo "$out"; echo "The pause showed no panel"; exit 1; }
if grep -q '^text "GO!"' <<<"$paused"; then
    echo "The countdown ran on behind the pause"
    exit 1
fi
