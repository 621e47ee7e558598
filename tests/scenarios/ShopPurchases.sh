#!/bin/bash
# Buying in the shop: a chest for diamonds through its popup, the warning that sends a player short of diamonds to the
# diamond packs, a diamond pack through the store's sheet, which a cancel leaves unbought, a coin pack, and the starter
# bundle, marked bought once its car, coins and chest are granted. With the store down the prices fall back to dollars
# and nothing can be bought.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

cat "$(dirname "$0")/support/LeagueTutorialDone.play" - <<'END' | "$1" --front-end league --seed 1 --profile "$profile" -
set Diamond 500
until FrameRateDone 40
tap Fps60
tap FrameRateDone
until PlayButton
wait 3
tap ShopTab
until "SPECIAL OFFERS"
key Down
wait 0.3
key Down
tap "190"
until "1 SILVER CHEST"
key Return
expect Diamond 310
# The chest bought opens at once.
until OpenChest 10
tap OpenAll
tap ClaimCards
wait 1
# Too few diamonds for the platinum chest: the warning, then the diamond packs.
tap "900"
until "1 PLATINUM CHEST"
key Return
until NotEnoughDiamonds
wait 2.5
until "DIAMONDS"
expect Diamond 310
tap "$1.99"
until StoreSheet
key Escape
wait 0.5
expect Diamond 310
tap "$1.99"
until StoreSheet
key Return
wait 0.5
expect Diamond 510
until ClaimGift 5
tap ClaimGift
# The coins the chest paid are put aside, so that the coin pack's own show.
set Coin 0
tap plus
until "$0.99" 3
wait 2.5
tap "$0.99"
until StoreSheet
wait 0.5
key Return
wait 0.5
expect Coin 10000
until ClaimGift 5
tap ClaimGift
END

"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
# The coins the chest paid are put aside, so that the bundle's own show.
set Coin 0
until PlayButton 40
wait 3
tap ShopTab
until "SPECIAL OFFERS"
tap "$4.99"
until BuyBundle
wait 0.5
key Return
until StoreSheet
wait 0.5
key Return
wait 1
expect starter_pack_given (unset)
expect Coin 5000
expect s_30carCollected 1
END

"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
set Diamond 0
# The bundle's chest opens at this start.
until OpenChest 40
tap OpenAll
tap ClaimCards
until PlayButton 40
service store down
wait 3
tap ShopTab
tap ResourcesTab
until "USD 1.99"
tap "USD 1.99"
wait 1
expect Diamond 0
service store up
END
