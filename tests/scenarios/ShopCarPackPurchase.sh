#!/bin/bash
# A car pack bought through the store's sheet: a cancel first grants nothing, then the purchase brings one new-car
# notice for each of its cars, and only those, and marks the pack bought.
set -euo pipefail
out=$(cat "$(dirname "$0")/support/LeagueTutorialDone.play" - <<'END_SCRIPT' | "$1" --front-end league --seed 1 - 2>&1
until FrameRateDone 40
tap Fps60
tap FrameRateDone
until PlayButton
wait 3
tap ShopTab
tap CarPacksTab
wait 2.5
until "HIGH-OCTANE DRIFT WARRIOR"
tap "$9.99"
until StoreSheet
key Escape
wait 1
expect s_6carCollected 0
tap "$9.99"
until StoreSheet
wait 0.5
key Return
until NewCarDone 10
tap NewCarDone
until NewCarDone 10
tap NewCarDone
wait 2
expect s_6carCollected 1
expect s_8carCollected 1
screen
END_SCRIPT
) || { echo "$out" | grep -v '^control\|^text'; echo "The car pack was not sold as it should"; exit 1; }
last=$(sed -n '/^text "SHOP"$/,$p' <<<"$out")
grep -q '"BOUGHT"' <<<"$last" || { echo "The car pack is not marked bought"; exit 1; }
! grep -q 'NewCarDone' <<<"$last" || { echo "The cancelled purchase left a handler that told of the cars again"; exit 1; }
