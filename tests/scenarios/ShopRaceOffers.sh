#!/bin/bash
# The offers that a poor race at level 3 brings: with no perfect launch in stock the instant-booster offer leads to
# the shop's boosters, and then the car-pack offer, for cars the player lacks, leads to the car packs at its own pack.
set -euo pipefail
script=$(cat "$(dirname "$0")/support/LeagueRacer.play" - <<'SCRIPT'
set PerfectLaunchBoosterCount 0
set RageOnboarding 1
set HealthOnboarding 1
set Instructionbeam_01 1
set Instructionmissile_01 1
set Instructionsabotage_01 1
set Instructionshield_01 1
set Instructionshockmine_1 1
set Instructionshockwave_1 1
set Instructionsleep_1 1
set Instructionslick_1 1
set Instructionturbo_1 1
set streetRegime_1_regime_trophy 250
set instantWelcomeGived 1
set RatePopupShowed 1
set AndroidAppRated 1
set NoMoreAdPopupShowed 1
until BuyStarter 40
wait 1
key Escape
until SeeVip 10
wait 1
key Escape
until JoinEventPopup 10
wait 1
key Escape
until PlayButton 40
# The second league's rivals are a match for a player at level 3.
tap NextLeague
wait 1
tap PlayButton
tap NormalLeaguesButton
tap SetupOk
tap RaceWithoutLaunch
until RaceButton 20
tap RaceButton
key Return
# Left to itself, the player's car comes fourth on this seed.
until Countdown 30
until SkipButton 400
tap SkipButton
until ContinueButton 10
tap ContinueButton
until NextButton 10
tap NextButton
until CardClaimButton 10
wait 8
tap CardClaimButton
until CardsDone 20
tap CardsDone
until GoToBoosters 60
wait 1
tap GoToBoosters
until "INSTANT & PERFECT" 5
wait 2.5
tap ShopClose
until SeeCarPacks 10
until "HIGH-OCTANE DRIFT WARRIOR" 1
wait 1
tap SeeCarPacks
until "CAR PACKS" 5
wait 2.5
until "HIGH-OCTANE DRIFT WARRIOR" 1
SCRIPT
)
out=$("$1" --front-end league --seed 8 - 2>&1 <<<"$script") ||
    { echo "$out" | grep -v '^control\|^text'; echo "A poor race's offers did not lead to the shop"; exit 1; }
