#!/bin/bash
# The garage's booster popup as a player meets it: an upgrade with the cards and coins for it, then the missing cards'
# popup; a countable booster's extra use for an ad; a booster at its top level, with nothing left to upgrade; and a
# countable booster's unlimited period counting down as the clock moves on, until its uses show again.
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
set missile_01boosterId "missile_01"
set missile_01abilityCollected 1
set missile_01abilityLevel 1
set missile_01usedCountOfBooster 1
set missile_01remainingAmount 3
# Unlimited missiles until two hours after the seeded clock's start.
set BoostersTime [{"key":"missile_01","value":"2025-01-06 14:00:00"}]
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
tap "MISSILE"
until UnlimitedTime
until "1H 59M"
clock 1.5
until "0H 29M"
clock 0.6
until "3"
expect missile_01remainingAmount 3
key Escape
until "BOOSTERS COLLECTION"
PLAY
