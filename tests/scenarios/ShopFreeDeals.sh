#!/bin/bash
# The shop's free deals: the coins come an hour after the shop was first opened, the watch-and-win slot asks for an ad
# and tells when there is none, and the day's first chest is free at once.
set -euo pipefail
"$1" --front-end league --seed 1 - <<'END'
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
service ads down
tap ClaimWatchAndWin
until NoAdPopup 5
tap NoAdOk
service ads up
tap ClaimFreeChest
wait 0.5
expect 0IsDailyRewardLootClaimed 1
expect 1IsDailyRewardLootClaimed 0
END
