#!/bin/bash
# The leaderboard tab opens on the trophy board. A player outside its top ten finds themself among the rows around
# them, name censored; once their trophies are posted and lead the board, one block shows, and a tap on their own
# row opens their profile. The coin board is a tap away.
set -euo pipefail
"$1" --front-end league --seed 1 - <<'END'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
set RACECOUNT 3
set Coin 5000
set IsRageUsed 1
set AndroidAppRated 1
set instantWelcomeGived 1
set streetRegime_1_regime_trophy 6000
set streetRegime_1ReachedRegimeLevel 3
set NickName 0123456789SpeedKing
wait 10
key Escape
wait 2
key Escape
wait 2
key Escape
wait 2
tap RankingTab
# Not posted yet: last, with no trophies.
until "S***DKING"
until "25"
until "ELIF"
tap HomeTabButton
play 1
until PlayButton 30
wait 6
key Escape
wait 2
key Escape
wait 2
tap RankingTab
until "S***DKING"
until "1"
tap TrophyScoresViewTopRow0
until CloseProfile
tap CloseProfile
tap CoinBoardButton
until "1560"
END
