#!/bin/bash
# The league's daily missions on one profile, run after run: a new player gets the five starter missions, and a press on
# one not yet done says what it still needs. The first mission, done by a race and claimed, pays its diamond and ten
# keys, which fill the key bar: the key chest is queued, and the bar then reads 0 of 50, as it still does after a
# restart. A mission changed for an ad becomes one of a kind the set lacked; without ads the notice shows and the set
# stays. A day later by the independent clock a new set of five kinds comes, and trophies of a mission claimed wait
# under the garage for home. A game ended while the key bar fills grants the chest at the next opening of the tab.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
run() { "$1" --front-end league --seed 1 --profile "$profile" -; }
home=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 3\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nuntil BuyStarter 40\nwait 1\nkey Escape\nuntil PlayButton 40'

run "$1" <<END
set Coin 5000
$home
expect 0mission_id TutorialMissionId
expect current_mission_count 5
expect IsDefaultMissionsUsed 1
expect 4mission_type 1
tap MissionsButton
tap "FIRE TURBO 20 TIMES"
until "FIRE TURBO 20TIMES" 2
key Escape
until PlayButton
# A race moves the race-once mission, whose report comes and goes on the way home.
play 1
expect 0mission_completed_count 1
# What the race paid, a win's diamonds among it, is put aside, so that the claim's diamond is seen alone.
set Diamond 0
tap MissionsButton
tap ClaimMission
until "10" 2
expect Diamond 1
expect 0mission_claimed 1
wait 6
# The bar starts over at 50 when the key chest's screen closes; the missions tab's test raises that.
wait 2
expect missionKeyCount 0
expect missionKeyRewardCount 0
expect MissionGivedRewardCount 1
END

out=$(run "$1" <<END
until BuyStarter 40
wait 1
key Escape
until OpenChest 40
print *L
tap OpenAll
tap ClaimCards
until PlayButton 40
tap MissionsButton
wait 1
screen
END
)
grep -q '"ChestType":5' <<<"$out" && grep -q 'MISSION' <<<"$out" || { echo "No key chest waits to be opened"; exit 1; }
grep -q 'text "50"' <<<"$out" || { echo "The key bar lost its new target after a restart"; exit 1; }

types() { grep -o 'mission_type=[0-9]' | cut -d= -f2 | sort | tr -d '\n'; }
run "$1" <<END
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
service ads down
tap MissionsButton
tap ChangeMission
until NoAdOk 3
tap NoAdOk
expect 0mission_id TutorialMissionId
expect 4mission_type 1
END

out=$(run "$1" <<END
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
tap MissionsButton
tap ChangeMission
wait 8
print 0mission_type
print 1mission_type
print 2mission_type
print 3mission_type
print 4mission_type
END
)
# The starter set's kinds were 0 2 4 2 1; the first open one, a booster mission, goes, and a kind the set lacked comes
# last.
last=$(grep -o '^4mission_type=[0-9]' <<<"$out" | cut -d= -f2)
[[ $last == 3 || $last == 5 ]] || { echo "The changed mission came as kind $last"; exit 1; }

out=$(run "$1" <<END
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
clock 24
wait 1
print 0mission_type
print 1mission_type
print 2mission_type
print 3mission_type
print 4mission_type
END
)
[[ $(grep -o '^[0-4]mission_type=[0-9]' <<<"$out" | types) =~ ^[0-5]{5}$ ]] &&
    [[ $(grep -o '^[0-4]mission_type=[0-9]' <<<"$out" | cut -d= -f2 | sort -u | wc -l) == 5 ]] ||
    { echo "A new day did not bring five missions of five kinds"; echo "$out" | grep mission_type; exit 1; }

# The first of the day's drawn missions, done and worth 20 trophies, claimed and the tab left by the coins' plus for the
# shop, which closes to home, and home at once for the garage: the trophies wait, and the bar counts them once home
# shows again.
out=$(run "$1" <<END
set 0mission_xp 20
set 0mission_completed_count 1000
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
print streetRegime_1_regime_trophy
tap MissionsButton
tap ClaimMission
tap plus
wait 1
tap ShopClose
tap GarageTab
until "CARS COLLECTION"
wait 3
expect streetRegime_1_troph_xp_value_gained 20
print streetRegime_1_regime_trophy
tap HomeTabButton
# The first race's win has reached the trophy road's first gift, whose road opens over home and is taken first.
tap ClaimFree
tap ClaimGift
until PlayButton
wait 6
expect streetRegime_1_troph_xp_value_gained (unset)
print streetRegime_1_regime_trophy
END
)
mapfile -t trophies < <(grep -o '^streetRegime_1_regime_trophy=[0-9]*' <<<"$out" | cut -d= -f2)
[[ ${#trophies[@]} == 3 && ${trophies[1]} == "${trophies[0]}" && ${trophies[2]} == $((trophies[0] + 20)) ]] ||
    { echo "The mission's trophies did not wait for home: ${trophies[*]}"; exit 1; }

rm -rf "$profile"/*
run "$1" <<END
$home
set 0mission_completed_count 1
tap MissionsButton
tap ClaimMission
wait 1
expect missionKeyRewardCount 1
END
out=$(run "$1" <<END
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
expect MissionGivedRewardCount 0
tap MissionsButton
wait 0.5
expect missionKeyRewardCount 0
expect MissionGivedRewardCount 1
print *L
END
)
grep -q '"ChestType":5' <<<"$out" || { echo "The key chest earned before the end was lost"; exit 1; }
