#!/bin/bash
# The shop's free deals: the coins come an hour after the shop was first opened; the watch-and-win slot tells when
# there is no ad, and pays its slot after one; the day's first chest is free at once, the next one eight hours later,
# and the next day brings three new ones.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
out=$("$1" --front-end league --seed 1 --profile "$profile" - 2>&1 <<'END_SCRIPT'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
until PlayButton 40
# The shop lays its packs out a few a frame after the menu opens; once they are all there the list stands still.
wait 5
tap ShopTab
key Down
wait 0.3
key Down
wait 0.5
expect Coin 0
clock 1
until ClaimFreeCoins 2
tap ClaimFreeCoins
wait 0.5
expect Coin 100
# The coins show in the gift popup.
until ClaimGift 5
tap ClaimGift
expect 0GivenTimeWatchAndWinReward 0
tap ClaimWatchAndWin
until HouseAd 5
wait 8
tap ClaimGift
wait 1
expect 0GivenTimeWatchAndWinReward 1
# The watch-and-win row then shows what its next slot holds.
until WatchAndWinPopup 5
wait 1
key Escape
wait 1
service ads down
tap ClaimWatchAndWin
until NoAdPopup 5
tap NoAdOk
service ads up
expect 1GivenTimeWatchAndWinReward 0
tap ClaimFreeChest
wait 0.5
expect 0IsDailyRewardLootClaimed 1
expect 1IsDailyRewardLootClaimed 0
until OpenChest 10
tap OpenAll
tap ClaimCards
wait 2
clock 7.9
wait 1
print SECOND-CHEST
screen
clock 0.2
until ClaimFreeChest 3
tap ClaimFreeChest
wait 0.5
expect 1IsDailyRewardLootClaimed 1
until OpenChest 10
tap OpenAll
tap ClaimCards
wait 2
END_SCRIPT
) || { echo "$out" | grep -v '^control\|^text'; echo "The shop's free deals did not pay as they should"; exit 1; }
! sed -n '/^SECOND-CHEST/,/^frames=/p' <<<"$out" | grep -q 'control ClaimFreeChest' ||
    { echo "The second free chest could be claimed before eight hours had passed"; exit 1; }

"$1" --front-end league --seed 1 --profile "$profile" - >/dev/null <<<$'clock 24\nuntil PlayButton 40\nwait 5\nexpect 0IsDailyRewardLootClaimed 0\nexpect 1IsDailyRewardLootClaimed 0\nexpect 2IsDailyRewardLootClaimed 0' ||
    { echo "The next day did not bring three new free chests"; exit 1; }
