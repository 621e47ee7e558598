#!/bin/bash
# Random input in the league, from fresh, early and late profiles, some with services down: no error, and a fair
# player's race afterwards from wherever the monkey left the game. LEAGUE_MONKEY_SECONDS makes the runs longer.
set -euo pipefail
playtest=$1
seconds=${LEAGUE_MONKEY_SECONDS:-300}

# monkey SEED [COMMAND...]
monkey() {
    echo "seed $*"
    printf '%s\n' "${@:2}" "monkey $seconds" 'play 1' | "$playtest" --front-end league --seed "$1" -
}

# Back from the scripted first race with the three first cars, the menu's first open still to come.
early=('set GameTutorialCompleted Yes' 'set SelectedFirstCarId s_14')
for car in s_14 s_70 s_23; do
    early+=("set ${car}carId $car" "set ${car}carCollected 1" "set ${car}Level 1")
done
# Some fifty races on: level 9, the first boss beaten, coins and diamonds to spend.
late=('set IsFirstOpenGame No' 'set isFramteRateMessageShow 1' 'set RACECOUNT 50' 'set Coin 80000' 'set Diamond 900'
    'set streetRegime_1_regime_trophy 2100' 'set RatePopupShowed 1' 'set PerfectLaunchBoosterCount 3')
for car in s_14 s_70 s_23 s_4; do
    late+=("set ${car}carId $car" "set ${car}carCollected 8" "set ${car}Level 3")
done

# What the monkey found, at once. Without a network a player who chose to play offline reaches the game, not the
# start's failure again.
"$playtest" --front-end league --seed 2 - <<'END'
service network down
tap PlayOfflineButton
tap ContinueButton
until ConfirmName 30
END

monkey 1
monkey 2 'service network down'
monkey 3 "${early[@]}"
monkey 4 "${early[@]}" 'service store down'
monkey 5 "${late[@]}"
monkey 6 "${late[@]}" 'service backend down' 'service ads down'
