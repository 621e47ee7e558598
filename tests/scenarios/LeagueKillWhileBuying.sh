#!/bin/bash
# Killed at any moment of a purchase in the league's shop, the game starts again with the price and what it bought
# together or neither, and a reinstall finds the same in the cloud: a diamond pack and a coin pack through the store's
# sheet (killed with the sheet up too), a car pack, a chest bought with diamonds and opened, and an upgrade.
set -euo pipefail
source "$(dirname "$0")/support/LeagueKill.bash"

racer=$'set *L "[]"\nset IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 2\nset s_14carId s_14\nset s_14carCollected 1\nset RatePopupShowed 1\nset AndroidAppRated 1'

flow 'store packs' 101 'Coin Diamond' <<END
$racer
set Coin 1000
set Diamond 500
until PlayButton 40
---
wait 3
tap DiamondPlus
until "\$1.99" 3
wait 2.5
---
tap "\$1.99"
until StoreSheet
---
key Return
until ClaimGift 5
---
tap ClaimGift
tap plus
until "\$0.99" 3
wait 2.5
tap "\$0.99"
until StoreSheet
---
key Return
until ClaimGift 5
---
tap ClaimGift
wait 1
END

flow 'car pack' 102 'Coin Diamond s_6carCollected s_8carCollected' <<END
$racer
set Coin 1000
until PlayButton 40
---
wait 3
tap ShopTab
tap CarPacksTab
wait 2.5
until "HIGH-OCTANE DRIFT WARRIOR"
tap "\$9.99"
until StoreSheet
---
wait 5
---
key Return
until NewCarDone 10
---
tap NewCarDone
until NewCarDone 10
---
tap NewCarDone
wait 2
END

flow 'chest for diamonds' 103 'Coin Diamond s_14carCollected *L' <<END
$racer
set Coin 1000
set Diamond 500
until PlayButton 40
---
wait 3
tap ShopTab
until "SPECIAL OFFERS"
key Down
wait 0.3
key Down
tap "190"
until "1 SILVER CHEST"
---
wait 5
---
key Return
until OpenChest 10
---
tap OpenAll
---
tap ClaimCards
wait 1
END

flow 'upgrades' 104 'Coin s_4Level s_4levelconfigMultiplier s_4carCollected' <<END
$racer
set Coin 50000
set s_4carId s_4
set s_4carCollected 40
set s_4Level 1
set s_4levelconfigMultiplier 1.0
until PlayButton 40
---
wait 1
tap GarageTab
tap "KESTREL"
until ShowRoomUpgrade
---
wait 5
---
key Return
wait 0.5
---
key Return
wait 0.5
---
key Return
wait 0.5
END
