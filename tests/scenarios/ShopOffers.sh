#!/bin/bash
# The limited-time offers: at the top of the shop, counting down, one for diamonds and one through the store; from the
# fifth race one of them comes over the menu: on the same day the next start brings the other, and the day after the
# first comes again.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
pre=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_30carId s_30\nset s_30carCollected 1\n'

"$1" --front-end league --seed 1 --profile "$profile" - <<<"$pre"$'set RACECOUNT 4\nset Diamond 200\nuntil PlayButton 40\nwait 2\ntap ShopTab\nuntil "PIT CREW PACK"\nuntil "1D 11H"\ntap BuyOfferDiamonds\nwait 0.5\nexpect Diamond 110\nexpect Coin 15000\nkey Right\nuntil "CHAMPION\'S HAUL"\ntap BuyOffer\nuntil StoreSheet\nwait 0.5\nkey Return\nwait 1\nexpect Diamond 410\nexpect Coin 75000'

offer_popup() {
    local script
    script=$(printf '%s%sset RACECOUNT 5\nuntil TimeOfferPopUp 40\nwait 1\nuntil "%s" 1\nkey Escape\nuntil PlayButton\n' \
        "$pre" "$2" "$3")
    "$1" --front-end league --seed 1 --profile "$profile" - <<<"$script" >/dev/null ||
        { echo "The offer popup did not bring $3"; exit 1; }
}
offer_popup "$1" "" "PIT CREW PACK"
offer_popup "$1" "" "CHAMPION'S HAUL"
offer_popup "$1" $'clock 24\n' "PIT CREW PACK"
