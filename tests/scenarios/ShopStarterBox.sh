#!/bin/bash
# The starter offer's box bought through the store's sheet after a cancel: the box stays for a second try, and the
# purchase then tells of its chest, its coins and its car once each, records the starter pack bought, and keeps all of
# it over a restart without granting anything again; owning the starter car, the player is reminded of watch-and-win
# at that start.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

cat "$(dirname "$0")/support/LeagueRacer.play" - <<'END_SCRIPT' | "$1" --front-end league --seed 1 --profile "$profile" - >/dev/null ||
set Coin 0
until BuyStarter 40
wait 1
tap BuyStarter
until StoreSheet 5
wait 0.5
key Escape
wait 1
expect starter_pack_given (unset)
expect Coin 0
tap BuyStarter
until StoreSheet 5
wait 0.5
key Return
wait 1
expect starter_pack_given 1
expect Coin 5000
until OpenChest 10
tap OpenAll
tap ClaimCards
until ClaimGift 10
tap ClaimGift
until NewCarDone 10
tap NewCarDone
wait 3
tap PlayButton
END_SCRIPT
    { echo "The starter box did not sell its pack once after a cancel"; exit 1; }

out=$("$1" --front-end league --seed 1 --profile "$profile" - 2>&1 <<<$'until WatchSlotClaim 40\nwait 1\nkey Escape\nuntil PlayButton 10\nwait 5\nscreen\nexpect starter_pack_given 1\nexpect s_30carCollected 1') ||
    { echo "$out" | grep -v '^control\|^text'; echo "The starter pack was not kept over a restart"; exit 1; }
! grep -q 'control \(OpenChest\|ClaimGift\|NewCarDone\|BuyStarter\)' <<<"$out" ||
    { echo "A restart granted or offered the starter pack again"; exit 1; }
