#!/bin/bash
# A one-track race from the menu to the menu: the racers join the list as they cross, the skip settles the table and
# books the run at once, and the piggy bank, the reward cards of a fourth race and the no-more-ads offer lead out to
# the menu, which pays what was booked.
set -euo pipefail
playtest=$1

script=$(cat "$(dirname "$0")/support/LeagueRacer.play" - <<'SCRIPT'
set PerfectLaunchBoosterCount 2
set RageOnboarding 1
set HealthOnboarding 1
set ShowedPerfectLaunchToolTip 1
set Instructionbeam_01 1
set Instructionmissile_01 1
set Instructionsabotage_01 1
set Instructionshield_01 1
set Instructionshockmine_1 1
set Instructionshockwave_1 1
set Instructionsleep_1 1
set Instructionslick_1 1
set Instructionturbo_1 1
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
until SkipButton 400
tap SkipButton
until ContinueButton 10
until "LEAGUE RESULT" 5
print EndGameRewardData
tap ContinueButton
until NextButton 10
tap NextButton
until CardClaimButton 10
wait 8
tap CardClaimButton
until CardsDone 20
tap CardsDone
until NoThanks 10
expect NoMoreAdPopupShowed 1
tap NoThanks
until PlayButton 60
wait 8
expect EndGameRewardData "(unset)"
SCRIPT
)
out=$("$playtest" --seed 3 --front-end league - 2>&1 <<<"$script") || { echo "$out"; echo "The league race did not run from its result to the menu as it should"; exit 1; }
grep -q '^EndGameRewardData={"coinAmount":[1-9]' <<<"$out" || { echo "$out"; echo "The settled table booked no coins"; exit 1; }
