#!/bin/bash
# Twenty minutes of random input, from fresh, early and late profiles, log no error and end in no dead end.
set -euo pipefail
playtest=$1

# monkey SEED [COMMAND...]
monkey() {
    echo "seed $*"
    printf '%s\n' "${@:2}" 'monkey 1200' 'play 1' | "$playtest" --seed "$1" -
}

early=('set isOnboardingCompleted 1' 'set CoinAmount 600')
late=('set isOnboardingCompleted 1' 'set CoinAmount 60000' 'set PlayerCurrentLevel 31' 'set CupCount 4' 'set NextBeatBoss b_8')

monkey 1
monkey 2 'service network down'
monkey 3 "${early[@]}"
monkey 4 "${early[@]}" 'tap SettingsButton' 'tap SwipeOn' 'tap CloseSettings'
monkey 5 "${late[@]}"
monkey 6 "${late[@]}" 'service ads down' 'service database down'
