#!/bin/bash
# A catalog that sells no membership: the VIP button still shows and does nothing, and neither the offer to a player
# at level 3 nor a member's daily reward holds the menu up.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/Backend"
jq '.catalogs |= map(.items |= map(select((.CustomData | fromjson | .ProductType) != "Subscription")))' \
    "$(dirname "$0")/../../resources/Backend/Seed.json" >"$folder/Backend/Seed.json"
pre=$'resources '"$folder"$'\nset IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 1\nset streetRegime_1_regime_trophy 900\nset RatePopupShowed 1\nset instantWelcomeGived 1\n'
check=$'until RateLater 40\ntap RateLater\nuntil PlayButton 10\nwait 3\ntap VipButton\nwait 1\nscreen\ntap PlayButton\n'

for who in "" $'set VipMembership 1\nset VipCycleDate "2020-01-01 00:00:00"\nset VipCycleNumberConstant "2020-01-01 00:00:00"\n'; do
    out=$("$1" --front-end league --seed 1 - 2>&1 <<<"$pre$who$check") ||
        { echo "$out" | grep -v '^control\|^text'; echo "Without a membership for sale the menu was held up"; exit 1; }
    ! grep -q 'SeeVip\|ClaimVip\|BuyVip' <<<"$out" || { echo "A membership view came without a membership for sale"; exit 1; }
done
