#!/bin/bash
# The limited-time offers: at the top of the shop, counting down, one for diamonds and one through the store; from the
# fifth race one of them comes over the menu: on the same day the next start brings the other, and the day after the
# first comes again.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
# The first offer's chest pays 759 coins on this seed, so the second offer's 60 000 lead to 75 759.
# Owning the starter car, the player is reminded of watch-and-win at each start, and closes it.
pre=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_30carId s_30\nset s_30carCollected 1\n'

"$1" --front-end league --seed 1 --profile "$profile" - <<<"$pre"$'set RACECOUNT 4\nset Diamond 200\nuntil WatchSlotClaim 40\nwait 1\nkey Escape\nuntil PlayButton 40\nwait 2\ntap ShopTab\nuntil "PIT CREW PACK"\nuntil "1D 11H"\ntap BuyOfferDiamonds\nwait 0.5\nexpect Diamond 110\nexpect Coin 15000\nuntil ClaimGift 5\ntap ClaimGift\nwait 1\ntap ClaimGift\nuntil OpenChest 10\ntap OpenAll\ntap ClaimCards\nuntil ClaimGift 5\ntap ClaimGift\nwait 1\nexpect Coin 15759\nkey Right\nuntil "CHAMPION\'S HAUL"\ntap BuyOffer\nuntil StoreSheet\nwait 0.5\nkey Return\nwait 1\nexpect Diamond 410\nexpect Coin 75759'

offer_popup() {
    local script
    script=$(printf '%s%sset RACECOUNT 5\nuntil WatchSlotClaim 40\nwait 1\nkey Escape\n%suntil TimeOfferPopUp 40\nwait 1\nuntil "%s" 1\nkey Escape\nuntil PlayButton\n' \
        "$pre" "$2" "${4:-}" "$3")
    "$1" --front-end league --seed 1 --profile "$profile" - <<<"$script" >/dev/null ||
        { echo "The offer popup did not bring $3"; exit 1; }
}
# The second offer's two chests open at the next start, before its offer comes over the menu.
chests=$'until OpenChest 40\ntap OpenAll\ntap ClaimCards\nuntil OpenChest 10\ntap OpenAll\ntap ClaimCards\n'
offer_popup "$1" "" "PIT CREW PACK" "$chests"
offer_popup "$1" "" "CHAMPION'S HAUL"
offer_popup "$1" $'clock 24\n' "PIT CREW PACK"

# Each showing is kept under the offer's own key, with the offer and the time it came: the first offer's from the
# next day, the second's from the day before.
records=$(printf 'print LimitedTimeOfferPopUpDataweeklyDiamondOffer\nprint LimitedTimeOfferPopUpDatamonthlyMoneyOffer\n' |
    "$1" --front-end league --seed 1 --profile "$profile" -)
shown_on() { sed -n "s/^LimitedTimeOfferPopUpData$1={\"_offerID\":\"$1\",\"_lastShowDate\":\"\([0-9-]*\) .*\"}$/\1/p" <<<"$records"; }
weekly=$(shown_on weeklyDiamondOffer) monthly=$(shown_on monthlyMoneyOffer)
[[ -n $weekly && -n $monthly && $weekly > $monthly ]] ||
    { echo "The offers' showings were not recorded as they came: $records"; exit 1; }
