#!/bin/bash
# The lucky wheel's spins, in the league's own portrait menu.
set -euo pipefail
"$1" --seed 1 --front-end league "$(dirname "$0")/support/LuckyWheel.play"

# Left while a paid spin lands and opened again, the wheel offers no second spin for that payment: the landing spin
# pays its gift once, and only then does the wheel offer the next spin, at its price.
out=$("$1" --seed 1 --front-end league - <<'END'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 2
set s_14carId "s_14"
set s_14carCollected 1
set RatePopupShowed 1
set Diamond 20
set SpinWheelDatas {"currentOrder":3,"nextOpenTime":"2025-01-07 12:00:04","havePayment":false}
until PlayButton 40
wait 1
tap LuckyWheelButton
tap SpinWithDiamonds
until "HOLD TO SPIN!"
hold PedalArea 0.3
wait 0.5
tap DiamondPlus
tap ShopClose
tap LuckyWheelButton
wait 0.5
print LandingSpin
screen
print LandingSpin
until ClaimGift 15
tap ClaimGift
until "15"
expect Diamond 10
expect SpinWheelDatas {"currentOrder":4,"nextOpenTime":"2025-01-07 12:00:04","havePayment":false}
END
)
landing=$(sed -n '/^LandingSpin=/,/^LandingSpin=/p' <<<"$out")
grep -q '"LUCKY WHEEL"' <<<"$landing" || { echo "The wheel did not open again"; exit 1; }
! grep -q '"HOLD TO SPIN!"' <<<"$landing" || { echo "The wheel offered the landing spin again"; exit 1; }
