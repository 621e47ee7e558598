#!/bin/bash
# Killed at any moment of a claim in the league's menu, the game starts again with each reward paid once or still
# waiting, and a reinstall finds the same in the cloud: a star chest opened and collected from its slot, a trophy-road
# gift, a mission and its keys, a daily reward, a street event's prize and the tournament's prize.
set -euo pipefail
source "$(dirname "$0")/support/LeagueKill.bash"

# Each start of a racer past the second race meets the offers of the day again, declined as they come.
offers=$'wait 10\nkey Escape\nwait 2\nkey Escape\nwait 2\nkey Escape\nwait 2'
racer=$'set *L "[]"\nset IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 2\nset s_14carId s_14\nset s_14carCollected 1\nset RatePopupShowed 1\nset AndroidAppRated 1\nset instantWelcomeGived 1'

flow 'star chest' 201 'Coin s_14carCollected *L 0StarLoot 0StarLootContentLootId' <<END
$racer
set Coin 100
set 0StarLoot 0
set 0StarLootDate "2000-01-01 00:00:00"
set 0StarLootContentLootId "kept"
set 0StarLootContentChestType "Bronze"
set 0StarLootContentNewLootCoin 60
set kept0carCardId "s_14"
set kept0carCardCount 2
until PlayButton 40
---
wait 1
tap ChestSlot0
until OpenChest
---
tap OpenChest
until RevealCard 10
---
tap RevealCard
tap RevealCard
until CollectCards 15
---
tap CollectCards
until ClaimCards
wait 2
---
tap ClaimCards
wait 1
END

# The point's reward is four turbo cards.
flow 'trophy-road gift' 202 'ProgressClaimed turbo_1abilityCollected' <<END
$racer
set RACECOUNT 3
set streetRegime_1_regime_trophy 190
set ProgressClaimed level1gift1_level1gift2
until BuyStarter 40
wait 1
key Escape
until JoinEventPopup 20
key Escape
until PlayButton 40
---
$offers
tap TrophyRoadButton
until ClaimFree 5
---
wait 2.5
---
tap ClaimFree
wait 0.5
---
tap ClaimGift
wait 1
END

# The mission slots are this device's own: a new device draws a new set.
flow 'mission' 203 'Diamond missionKeyCount MissionGivedRewardCount *L | 0mission_claimed' <<END
$racer
set Coin 5000
until PlayButton 40
set 0mission_completed_count 1
---
wait 1
tap MissionsButton
until ClaimMission
---
wait 5
---
tap ClaimMission
until "10" 2
---
wait 6
---
wait 2
END

flow 'daily reward' 204 'Coin Diamond 0DailyRewardGiven' <<END
$racer
set Coin 1000
until PlayButton 40
---
wait 1
tap DailyRewardsButton
until "DAY 1"
---
wait 1
---
tap ClaimDay
---
key Escape
tap ClaimGift
wait 1
END

# A street event of yesterday's window, won with two races, whose standings are settled at the start.
rival() { printf '{"playerId":"r%s","playerName":"Rival%s","playerFlag":"de","playerTrophy":100,"score":0,"isPlayer":false,"raceCount":0,"hardnessIndex":%s,"lastScoreUpdate":null}' "$1" "$1" "$2"; }
rivals=$(rival 1 4),$(rival 2 4),$(rival 3 0)
for i in 4 5 6 7 8 9; do rivals+=,$(rival $i 0); done
won='{"eventId":"streetSeason1","isJoined":true,"isShowedStartedPopup":true,"startTime":"2025-01-05 13:00:00","endTime":"2025-01-05 13:15:00","gainedScoreFromRace":2,"playerEventRacerData":{"playerId":"me","playerName":"Me","playerFlag":"us","playerTrophy":120,"score":0,"isPlayer":true,"raceCount":2,"hardnessIndex":0,"lastScoreUpdate":null},"eventRacerDatas":['"$rivals"']}'

flow 'event prize' 206 'Coin Diamond s_14carCollected *L' <<END
$racer
set RACECOUNT 3
set streetRegime_1_regime_trophy 120
set EventDataProfilestreetSeason1 $won
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
---
$offers
tap EventsTab
until "RESULT" 5
tap RaceOn1
until EventClaim 5
---
wait 5
---
tap EventClaim
wait 2
END

# Three races into the tournament of level 3, then past its reset and the minutes that the board is given.
flow 'tournament prize' 205 'Coin Diamond CurrentTournamentVersion *L' <<END
$racer
set RACECOUNT 3
set Coin 5000
set IsRageUsed 1
set streetRegime_1_regime_trophy 250
set streetRegime_1ReachedRegimeLevel 3
until BuyStarter 40
wait 1
key Escape
until SeeVip 10
wait 1
key Escape
until JoinEventPopup 10
key Escape
until PlayButton
wait 3
tap TournamentButton
until "YOUR RANK"
until TapToContinue 20
key Escape
wait 1
key Escape
play 1
play 1
play 1
until PlayButton 20
wait 3
clock 12.06
wait 8
---
$offers
wait 2
key Escape
wait 2
tap TournamentButton
until TournamentPopupClaim
---
wait 5
---
tap TournamentPopupClaim
---
until ClaimGift
tap ClaimGift
---
until ClaimGift
tap ClaimGift
wait 1
END
