#!/bin/bash
# From the third league race, PLAY opens the race-type screen: at level 1 the boss padlock only shakes, and the
# normal leagues open the set-up with its carousel. An arrow moves to a closed league, which shows what it needs,
# with its count of wins so far, its track, cars and booster, with OK hidden and back at hand; a swipe comes back to
# an open league and its OK.
set -euo pipefail
playtest=$1
out=$("$playtest" --seed 1 --front-end league - <<<$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 3\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nuntil BuyStarter 40\nwait 1\nkey Escape\nuntil PlayButton 40\ntap PlayButton\ntap BossLock\nwait 1\nscreen\ntap NormalLeaguesButton\nuntil SetupOk 5\ntap NextLeague\nwait 1.5\nscreen\nswipe right\nwait 1.5\nscreen')
pages=()
while IFS= read -r -d $'\x1e' page; do pages+=("$page"); done < <(awk '/^text "CHOOSE YOUR RACE"|^text "RACE SETUP"/{printf "\x1e"} {print}' <<<"$out"; printf '\x1e')
types=${pages[1]:-}
closed=${pages[2]:-}
open=${pages[3]:-}
grep -q 'OPENS AT LEVEL 2' <<<"$types" && ! grep -q 'RACE SETUP' <<<"$types" ||
    { echo "The boss padlock at level 1 opened something"; exit 1; }
for shown in 'TO OPEN THIS LEAGUE' 'Win Rookie Row league 1 times' 'Quarry Road' 'Warden' 'Shockwave' 'control SetupCancel'; do
    grep -q "$shown" <<<"$closed" || { echo "The closed league does not show $shown"; exit 1; }
done
grep -A3 'Win Rookie Row league 1 times' <<<"$closed" | tr -d '\n' | grep -q 'text "0"text "/"text "1"' ||
    { echo "The closed league's condition does not count the wins so far, 0 of 1"; exit 1; }
! grep -q 'control SetupOk' <<<"$closed" || { echo "OK stayed within reach on a closed league"; exit 1; }
grep -q 'ROOKIE ROW' <<<"$open" && grep -q 'control SetupOk' <<<"$open" && grep -q 'CANAL RUN' <<<"$open" ||
    { echo "A swipe back did not return to the open league and its OK"; exit 1; }
