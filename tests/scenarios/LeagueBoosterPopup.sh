#!/bin/bash
# The garage's booster popup as a player meets it: an upgrade with the cards and coins for it, then the missing cards'
# popup; a countable booster's extra use for an ad; and a booster at its top level, with nothing left to upgrade.
# It runs the league from its start, whose probes let rewarded ads play.
set -euo pipefail
"$1" --seed 1 --front-end league - <<'PLAY'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set Coin 1000
set turbo_1boosterId "turbo_1"
set turbo_1abilityCollected 4
set turbo_1abilityLevel 1
set turbo_1usedCountOfBooster 1
set shockwave_1boosterId "shockwave_1"
set shockwave_1abilityCollected 1
set shockwave_1abilityLevel 1
set shockwave_1usedCountOfBooster 1
set shockwave_1remainingAmount 4
set slick_1boosterId "slick_1"
set slick_1abilityCollected 200
set slick_1abilityLevel 6
set slick_1usedCountOfBooster 1
until PlayButton 40
wait 1
tap GarageTab
until "CARS COLLECTION"
tap BoostersSegment
until "BOOSTERS COLLECTION"
tap "TURBO"
until UpgradeButton
key Return
expect turbo_1abilityLevel 2
expect Coin 600
key Return
until BoosterCardShop
until "MORE CARDS"
key Escape
expect turbo_1abilityLevel 2
key Escape
until "BOOSTERS COLLECTION"
tap "SHOCKWAVE"
until UseAdButton
tap UseAdButton
wait 7
expect shockwave_1remainingAmount 5
key Escape
until "BOOSTERS COLLECTION"
tap "SLICK"
until "MAX LEVEL"
expect slick_1abilityLevel 6
key Escape
until "BOOSTERS COLLECTION"
PLAY
