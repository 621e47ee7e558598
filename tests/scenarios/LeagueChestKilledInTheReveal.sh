#!/bin/bash
# A game closed while a chest's cards are being turned: the chest still waits at the next start, and its claim pays it
# once.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
run() { "$1" --front-end league --seed 1 --profile "$profile" -; }
home=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 2\nset s_14carId "s_14"\nset s_14carCollected 1\nset RatePopupShowed 1'

run "$1" <<END
$home
set Coin 100
set 0StarLoot 0
set 0StarLootDate "2000-01-01 00:00:00"
set 0StarLootContentLootId "kept"
set 0StarLootContentChestType "Bronze"
set 0StarLootContentNewLootCoin 60
set kept0carCardId "s_14"
set kept0carCardCount 2
until PlayButton 40
wait 1
tap ChestSlot0
until OpenChest
tap OpenChest
until RevealCard 10
expect Coin 100
END

run "$1" <<END
until OpenChest 40
tap OpenAll
tap ClaimCards
until PlayButton 20
expect Coin 160
expect s_14carCollected 3
expect *L "[]"
END
