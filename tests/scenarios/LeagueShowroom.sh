#!/bin/bash
# The league's showroom as a player meets it: a Kestrel with the cards for one upgrade and the coins for it, a Pip
# with the cards for one but not the coins, and no car of the shop. The upgrade, the missing cards, a skin bought and
# one too dear, a paint opened by an ad, free cards with the ads down, the coin ad, a car not collected, the arrows
# through the roster, the way back, and the home car's way in.
# It runs the league from its start, whose probes let rewarded ads play.
set -euo pipefail
"$1" --seed 1 --front-end league - <<'PLAY'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set Coin 600
set Diamond 60
set s_4carId "s_4"
set s_4carCollected 2
set s_20carId "s_20"
set s_20carCollected 3
until PlayButton 40
wait 1
tap GarageTab
until "CARS COLLECTION"
tap "KESTREL"
until ShowRoomUpgrade
until "2"
key Return
expect s_4Level 2
expect s_4levelconfigMultiplier 1.1
expect Coin 100
# Short of cards now: the upgrade names how many are missing.
key Return
until NeedCardShop
until "NEED CARDS"
key Escape
expect s_4Level 2
# A skin for diamonds, then one the diamonds do not reach.
tap SkinBuyButton
expect Diamond 10
expect s_4currentCarSkin stripes
expect s_4carSkin default-stripes
tap SkinBuyButton
until NeedDiamondShop
key Escape
expect Diamond 10
# A paint opened by an ad.
tap PaintButton
tap "PEARL WHITE"
wait 7
expect s_4carColors 0-1
expect s_4carColorID 1
# Free cards with no ad to watch: the notice says so, and nothing is given.
service ads down
tap FreeCardsButton
tap ClaimFreeCards
until "NO VIDEO"
tap NoAdOk
expect s_4carCollected 2
service ads up
key Escape
until "CARS COLLECTION"
# A Pip with the cards for its upgrade but 100 coins: the coin ad's popup, and its 1000 coins. The ads just back
# first load their next video.
wait 8
tap "PIP"
until ShowRoomUpgrade
key Return
until WatchAdForCoins 3
tap WatchAdForCoins
wait 7
expect Coin 1100
expect s_20carCollected 3
key Escape
until "CARS COLLECTION"
# A car not yet collected: its paints ask to collect it first.
tap "METRO GT"
until ShowRoomClose
until "WIN ITS CARDS TO UPGRADE IT"
tap PaintButton
tap "PEARL WHITE"
until "COLLECT THIS CAR FIRST"
# The arrows walk the garage's order to its last car, which has no next.
key Right
key Right
until ShowRoomPrevious
key Escape
until "CARS COLLECTION"
# The car on the home podium opens in the showroom, without arrows, and closing goes back home.
tap HomeTabButton
until PlayButton
tap HomeCarButton
until ShowRoomClose
until ShowRoomUpgrade
key Escape
until PlayButton
PLAY
