#!/bin/bash
# The wheel's twelfth spin of a day: paid, then the game closed before the pedal is held, the spin waits at the next
# start without a second payment. Once it is spun the buttons give way to a countdown, and the next day brings a free
# spin back.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
run() { "$1" --front-end league --seed 1 --profile "$profile" -; }

run "$1" <<'END'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 2
set s_14carId "s_14"
set s_14carCollected 1
set RatePopupShowed 1
set Diamond 60
set SpinWheelDatas {"currentOrder":12,"nextOpenTime":"2025-01-07 12:00:04","havePayment":false}
until PlayButton 40
wait 1
tap LuckyWheelButton
until "55"
tap SpinWithDiamonds
until "HOLD TO SPIN!"
expect Diamond 5
END

after=$(run "$1" <<'END'
until PlayButton 40
wait 1
tap LuckyWheelButton
until "HOLD TO SPIN!"
expect Diamond 5
hold PedalArea 2
tap ClaimGift
wait 2
screen
clock 24
key Escape
until PlayButton
tap LuckyWheelButton
until "HOLD TO SPIN!"
END
)
grep -q '"23H:59M' <<<"$after" || { echo "The day's last spin left no countdown"; exit 1; }
day=$(awk '/"23H:59M/ { found = 1 } found' <<<"$after")
! grep -q 'control SpinWith' <<<"$day" || { echo "After the day's last spin the spin buttons stayed"; exit 1; }
