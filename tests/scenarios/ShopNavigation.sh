#!/bin/bash
# Into the shop and out: the top bar's diamonds and coins open it expanded at their own sections, the shop's tab opens
# it collapsed until MORE OFFERS shows the rest, and leaving returns to home with the settings button back.
set -euo pipefail
out=$("$1" --front-end league --seed 1 - 2>&1 <<'END_SCRIPT'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
until PlayButton 40
wait 5
tap DiamondPlus
until "$1.99" 3
wait 2.5
until "DIAMONDS" 1
tap ShopClose
until PlayButton 3
tap plus
until "$0.99" 3
wait 2.5
until "COINS" 1
tap ShopClose
until SettingsButton 3
tap ShopTab
wait 1
print COLLAPSED
screen
key Down
wait 0.3
key Down
wait 0.3
key Down
wait 0.5
tap "MORE OFFERS"
until "BUNDLES" 3
tap ShopClose
until SettingsButton 3
until PlayButton 1
END_SCRIPT
) || { echo "$out" | grep -v '^control\|^text'; echo "The shop did not open and close as it should"; exit 1; }
collapsed=$(sed -n '/^COLLAPSED=/,/^control/p' <<<"$out")
if grep -q '"DIAMONDS"\|"BUNDLES"' <<<"$collapsed" || ! grep -q '"SPECIAL OFFERS"' <<<"$collapsed"; then
    echo "The shop's tab did not open it collapsed at its top"
    exit 1
fi
