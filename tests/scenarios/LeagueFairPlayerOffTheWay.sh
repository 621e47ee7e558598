#!/bin/bash
# The fair player started on a screen that leads to no race backs out of it: from a Kestrel's showroom short of
# cards, where the main action only opens the popup that names the missing cards, it gets home and races.
set -euo pipefail
"$1" --seed 1 --front-end league - <<'PLAY'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RatePopupShowed 1
set PerfectLaunchBoosterCount 2
set Coin 5000
set s_4carId "s_4"
set s_4carCollected 1
set s_4Level 1
until PlayButton 40
wait 1
tap GarageTab
tap "KESTREL"
until ShowRoomUpgrade
play 1
PLAY
