#!/bin/bash
# Boosters for diamonds: an instant and a perfect-launch pack each add to their stock and tell of it; a booster pack
# tells of its bundle of uses first, then of its instant and perfect launches, one notice each.
set -euo pipefail
"$1" --front-end league --seed 1 - <<'END_SCRIPT' || { echo "The shop's booster packs did not pay and tell as they should"; exit 1; }
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set Diamond 1000
until PlayButton 40
wait 5
tap ShopTab
wait 1
tap BoostersTab
wait 2.5
# The first instant pack.
tap "75"
until ClaimGift 5
until "INSTANT" 1
until "+10" 1
tap ClaimGift
wait 1
expect Diamond 925
expect InstantBoosterCount 10
# The instant packs' row leaves the top, and the first perfect-launch pack's price is the first of its kind.
drag up 0.3
tap "75"
until ClaimGift 5
until "PERFECT" 1
until "+5" 1
tap ClaimGift
wait 1
expect Diamond 850
expect PerfectLaunchBoosterCount 5
tap "110"
until ClaimGift 5
until "BUNDLE" 1
until "MISSILE" 1
tap ClaimGift
until ClaimGift 5
until "INSTANT" 1
until "+2" 1
tap ClaimGift
until ClaimGift 5
until "PERFECT" 1
until "+2" 1
tap ClaimGift
wait 1
expect Diamond 740
expect InstantBoosterCount 12
expect PerfectLaunchBoosterCount 7
END_SCRIPT
