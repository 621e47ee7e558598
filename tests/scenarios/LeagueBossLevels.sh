#!/bin/bash
# The boss leagues at levels 2 to 4, one by one: each boss opens at his level once the one before is beaten; a later
# one shows the level it opens at, or, at its level, which boss to beat first; a beaten one is struck off with his
# last words. On a boss's grid he starts first, every racer has a place of his own, the mark warns that his car is
# faster, and qualifying again from third ends the offer once the player is on the front row.
set -euo pipefail
playtest=$1
pre=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 3\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset instantWelcomeGived 1\nset RatePopupShowed 1\nset AndroidAppRated 1\nset PerfectLaunchBoosterCount 1\nset Coin 5000\nset Diamond 50\n'
# Each screen is headed by a print, as a line "PAGE".
starter=$'until BuyStarter 40\nwait 1\nkey Escape\n'
open=$'until JoinEventPopup 20\nkey Escape\nuntil PlayButton 40\ntap PlayButton\ntap BossLeaguesButton\nwait 2\nprint RACECOUNT\nscreen\n'
next=$'tap NextLeague\nwait 2\nprint RACECOUNT\nscreen\n'
# play PROFILE SCRIPT: the screens of one run.
# From level 3 the VIP membership is offered after the starter pack.
play() {
    local vip=""
    [[ $1 =~ trophy\ (250|450) ]] && vip=$'until SeeVip 40\nwait 1\nkey Escape\n'
    "$playtest" --seed 3 --front-end league - <<<"$pre$1"$'\n'"$starter$vip$open$2" | sed 's/^RACECOUNT=3$/PAGE/'
}
page() { awk -v n="$2" '/^PAGE$/ { k++ } k == n' <<<"$1"; }

level2=$(play 'set streetRegime_1_regime_trophy 100' "$next")
grep -q 'control SetupOk' <<<"$(page "$level2" 1)" || { echo "At level 2 the first boss is not open"; exit 1; }
grep -q 'OPENS AT LEVEL 3' <<<"$(page "$level2" 2)" && ! grep -q 'control SetupOk' <<<"$(page "$level2" 2)" ||
    { echo "At level 2 the second boss does not wait for level 3"; exit 1; }

unbeaten=$(play 'set streetRegime_1_regime_trophy 250' "$next")
grep -q 'First beat the girl from Osaka' <<<"$(page "$unbeaten" 2)" &&
    ! grep -q 'control SetupOk' <<<"$(page "$unbeaten" 2)" ||
    { echo "At level 3 the second boss opened with the first unbeaten"; exit 1; }

grid=$'tap SetupOk\nuntil RaceButton 10\nwait 3\ntap BossFasterMark\nwait 0.5\nprint RACECOUNT\nscreen\ntap QualifyAgain\nwait 8\nuntil RaceButton 10\nwait 1\nprint RACECOUNT\nscreen\n'
level3=$(play $'set streetRegime_1_regime_trophy 250\nset CompletedBossLeagueIds boss1' "$next$grid")
grep -q 'DEFEATED' <<<"$(page "$level3" 1)" && grep -q 'You beat me fair' <<<"$(page "$level3" 1)" ||
    { echo "The beaten boss is not struck off with his last words"; exit 1; }
# He is not raced again: no OK to press, and the way back and on stays open.
! grep -q 'control SetupOk' <<<"$(page "$level3" 1)" && grep -q 'control SetupCancel' <<<"$(page "$level3" 1)" &&
    grep -q 'control NextLeague' <<<"$(page "$level3" 1)" ||
    { echo "The beaten boss's set-up offers OK, or no way on"; exit 1; }
grep -q 'control SetupOk' <<<"$(page "$level3" 2)" || { echo "At level 3 the second boss is not open"; exit 1; }
# The grid as "pole name" lines, in the order of the rows.
rows() { sed -n "/CHALLENGE RACES\"$/,/^text \"AGAIN\"$/p" <<<"$1" | grep -v 'LEVEL\|FAST\|SLOW\|CHALLENGE\|AGAIN\|"50"' |
    sed 's/^text "\(.*\)"$/\1/' | paste -d' ' - -; }
first=$(rows "$(page "$level3" 3)")
[[ $(sed -n 1p <<<"$first") == '1 MR WOO' ]] || { echo "The boss is not on pole 1: $first"; exit 1; }
[[ $(cut -d' ' -f1 <<<"$first" | sort -u | wc -l) == 6 && $(cut -d' ' -f2- <<<"$first" | sort -u | wc -l) == 6 ]] ||
    { echo "Two racers share a place or a name: $first"; exit 1; }
grep -q "THE BOSS'S CAR IS FASTER" <<<"$(page "$level3" 3)" || { echo "The boss-faster mark gave no warning"; exit 1; }
grep -q '^3 PLAYER$' <<<"$first" || { echo "The player did not start third: $first"; exit 1; }
again=$(page "$level3" 4)
grep -qE '^[12] PLAYER$' <<<"$(rows "$again")" && ! grep -q 'control QualifyAgain' <<<"$again" ||
    { echo "Qualifying again did not reach the front row and end the offer"; exit 1; }

level4=$(play $'set streetRegime_1_regime_trophy 450\nset CompletedBossLeagueIds boss1-boss2' "$next$next")
grep -q 'BABY BILL' <<<"$(page "$level4" 3)" && grep -q 'control SetupOk' <<<"$(page "$level4" 3)" ||
    { echo "At level 4 the third boss is not open"; exit 1; }
