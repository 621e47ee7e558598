#!/bin/bash
# Killed at any moment of a lucky-wheel spin, the game starts again with the spin still to be had or its prize paid,
# never a spin paid for and gone, and a reinstall finds the same in the cloud: the free spin, a spin for diamonds and
# a spin for an ad, landing on coins, car cards and a chest.
set -euo pipefail
source "$(dirname "$0")/support/LeagueKill.bash"

racer=$'set *L "[]"\nset IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 2\nset s_14carId s_14\nset s_14carCollected 1\nset RatePopupShowed 1\nset AndroidAppRated 1\nset instantWelcomeGived 1'
# The wheel in the middle of its day, so that the spin is the one named.
inCycle() { printf 'set SpinWheelDatas {"currentOrder":%d,"nextOpenTime":"2025-01-07 12:00:04","havePayment":false}' "$1"; }

# The pedal is let go at once: the turntable then runs for some nine seconds before the gift is handed over.
flow 'free spin' 301 'Coin Diamond PerfectLaunchBoosterCount SpinWheelDatas' <<END
$racer
until PlayButton 40
---
wait 1
tap LuckyWheelButton
until "HOLD TO SPIN!"
---
wait 0.5
---
hold PedalArea 0.1
until ClaimGift 15
---
tap ClaimGift
wait 1
END

# The eighth spin of the day lands on five cards of the racer's car.
flow 'diamond spin' 302 'Diamond SpinWheelDatas s_14carCollected' <<END
$racer
set Diamond 40
$(inCycle 8)
until PlayButton 40
---
wait 1
tap LuckyWheelButton
until SpinWithDiamonds
---
wait 1
tap SpinWithDiamonds
until "HOLD TO SPIN!"
---
hold PedalArea 1
until ClaimGift 15
---
tap ClaimGift
wait 1
END

# The seventh lands on a silver chest, which goes to the chests to open as the wheel closes.
flow 'ad spin' 303 'SpinWheelDatas *L' <<END
$racer
$(inCycle 7)
until PlayButton 40
---
wait 1
tap LuckyWheelButton
until SpinWithAd
---
tap SpinWithAd
until HouseAd
wait 8
until "HOLD TO SPIN!"
---
hold PedalArea 0.1
until OpenChest 15
---
wait 1
END
