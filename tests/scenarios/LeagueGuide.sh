#!/bin/bash
# The guide speaks of the first unlocked car once, holding the menu still until a tap after her line, and her welcome
# shows while its flag is set and clears it.
set -euo pipefail
playtest=$1
run() { "$playtest" --front-end league --seed 1 - 2>&1; }

out=$(cat "$(dirname "$0")/support/LevelOneEnd.play" - <<'SCRIPT' | run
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
