#!/bin/bash
# The VIP membership: offered once a run from level 3, bought through the store's sheet for its diamonds and chests;
# a day later a restart brings the daily reward, and thirty days later the monthly one as well.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
pre=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 1\nset streetRegime_1_regime_trophy 900\nset RatePopupShowed 1\nset instantWelcomeGived 1\n'

"$1" --front-end league --seed 1 --profile "$profile" - <<<"$pre"$'until SeeVip 40\nwait 1\ntap SeeVip\nuntil BuyVip\nwait 1\nkey Return\nuntil StoreSheet\nwait 0.5\nkey Return\nwait 1\nexpect Diamond 30\nexpect VipMembership 1'

"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
clock 24
until ClaimVip 40
wait 1
tap ClaimVip
wait 1
expect Diamond 60
END

"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
clock 720
until ClaimVip 40
wait 1
tap ClaimVip
# The day's chest opens, and its gift shows, before the month's reward.
until OpenChest 10
tap OpenAll
tap ClaimCards
until ClaimGift 10
tap ClaimGift
until ClaimMonthlyVip 10
wait 1
tap ClaimMonthlyVip
wait 1
expect Diamond 90
END
