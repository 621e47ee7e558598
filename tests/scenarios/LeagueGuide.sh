#!/bin/bash
# The guide speaks of the first unlocked car once, holding the menu still until a tap after her line, and her welcome
# shows while its flag is set and clears it.
set -euo pipefail
playtest=$1
run() { "$playtest" --front-end league --seed 1 - 2>&1; }

out=$(run <<'SCRIPT'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 3
set s_14carId s_14
set s_14carCollected 1
set s_14LEVEL 1
set AndroidAppRated 1
set instantWelcomeGived 1
set streetRegime_1_regime_trophy 80
set streetRegime_1_troph_xp_value_gained 40
set ProgressClaimed level1gift1
until BuyStarter 40
wait 1
key Escape
until ClaimFree 40
tap ClaimFree
until OpenChest 10
tap OpenAll
tap ClaimCards
until TextMessageOk 10
tap TextMessageOk
until BoosterUnlockedOk 5
tap BoosterUnlockedOk
until TapToContinue 10
expect RuzoveShowedNotificationIds ut
key Return
until UnlockedCarOk 5
tap UnlockedCarOk
until UnlockedCarOk 5
tap UnlockedCarOk
until OpenChest 10
expect RuzoveShowedNotificationIds ut
SCRIPT
) || { echo "$out"; echo "The guide's notice of the unlocked car did not play once"; exit 1; }

script=$(cat "$(dirname "$0")/support/LeagueRacer.play" - <<'SCRIPT'
set ShowRuzoveWelcomeMessage 1
until IAmInButton 40
tap IAmInButton
expect ShowRuzoveWelcomeMessage 0
until BuyStarter 40
SCRIPT
)
out=$(run <<<"$script") || { echo "$out"; echo "The guide's welcome did not show"; exit 1; }
