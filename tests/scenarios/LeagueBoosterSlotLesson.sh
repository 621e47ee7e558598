#!/bin/bash
# A player with cards of four boosters, the shock wave among them, is led once through the booster slot: the hand on
# the first slot is the only way on, the guide speaks of the boosters, and only the shock wave can be picked. The next
# set-up runs no lesson.
set -euo pipefail
playtest=$1
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
run() { "$playtest" --front-end league --seed 1 --profile "$profile" - 2>&1; }

out=$(run <<'SCRIPT'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 3
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
set instantWelcomeGived 1
set RatePopupShowed 1
set shockwave_1boosterId "shockwave_1"
set shockwave_1abilityCollected 1
set shockwave_1abilityLevel 1
set shockwave_1remainingAmount 4
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
tap PlayButton
tap NormalLeaguesButton
until SetupOk 5
wait 1.5
screen
tap BoosterSlot1
until TapToContinue 10
expect RuzoveShowedNotificationIds bt
key Return
wait 1
tap shockwave_1
wait 1
expect IsForthBoosterCompleted Yes
SCRIPT
) || { echo "$out"; echo "The booster-slot lesson did not run"; exit 1; }
controls=$(grep '^control' <<<"$out" | head -n 20)
[ "$controls" = "control BoosterSlot1 at 164 255" ] || { echo "$out"; echo "Something besides the first slot took presses"; exit 1; }

out=$(run <<'SCRIPT'
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
tap PlayButton
tap NormalLeaguesButton
until SetupOk 5
wait 1.5
tap SetupOk
SCRIPT
) || { echo "$out"; echo "The booster-slot lesson ran again"; exit 1; }
