#!/bin/bash
# A booster in the race set-up opens at length in the garage's popup, and closing it returns to the set-up.
set -euo pipefail
"$1" --seed 1 --front-end league - >/dev/null <<'END'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 3
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
set instantWelcomeGived 1
set RatePopupShowed 1
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
tap PlayButton
tap NormalLeaguesButton
until SetupOk 5
tap BoosterLook
until "A burst of raw speed." 3
until UpgradeButton 3
key Escape
until SetupOk 3
END
