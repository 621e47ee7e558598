#!/bin/bash
# The set-up's offers lead to the shop: short of coins, its shop answer; with no perfect launch in stock, the offer's
# shop answer, which does not go on to the grid; short of the boss's diamonds, the diamond popup's shop answer, and
# its close takes nothing. None of them takes the fee.
set -euo pipefail
playtest=$1
racer=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset RACECOUNT 1\n'
run() { "$playtest" --seed 1 --front-end league - <<<"$racer$1" >/dev/null; }

run $'set Coin 199\nuntil PlayButton 40\ntap PlayButton\ntap SetupOk\ntap CoinShop\nuntil ShopClose 5\nexpect Coin 199' ||
    { echo "The coin shortage's shop answer did not open the shop"; exit 1; }
run $'set Coin 5000\nuntil PlayButton 40\ntap PlayButton\ntap SetupOk\ntap PerfectLaunchShop\nuntil ShopClose 5\nexpect Coin 5000\ntap ShopClose\ntap PlayButton\ntap SetupOk\nuntil PerfectLaunchShop 3' ||
    { echo "The perfect launch's shop answer did not open the shop, or went on to the grid"; exit 1; }

boss=$'set RACECOUNT 3\nset streetRegime_1_regime_trophy 900\nset RatePopupShowed 1\nset PerfectLaunchBoosterCount 1\nset Coin 5000\nset Diamond 5\nuntil BuyStarter 40\nwait 1\nkey Escape\nuntil SeeVip 10\nwait 1\nkey Escape\nuntil ClaimInstant 40\ntap ClaimInstant\nuntil JoinEventPopup 10\nkey Escape\nuntil RateLater 5\ntap RateLater\ntap PlayButton\ntap BossLeaguesButton\ntap SetupOk\n'
run "$boss"$'tap NeedDiamondShop\nuntil ShopClose 5\nexpect Diamond 5' ||
    { echo "The diamond popup's shop answer did not open the shop"; exit 1; }
run "$boss"$'until NeedDiamond 3\nkey Escape\nwait 1\ntap SetupOk\nuntil NeedDiamondShop 3\nexpect Diamond 5' ||
    { echo "The diamond popup did not close, or OK did not bring it again"; exit 1; }
