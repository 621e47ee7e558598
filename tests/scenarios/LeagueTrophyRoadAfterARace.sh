#!/bin/bash
# A race played for real, here one that is started and left to itself so that a win's own cards do not mix in,
# lands its racer past the trophy road's first gift point: back home the bar counts the gain, the road opens at the
# point and the player claims its free reward, whose notice pays it, and what is left of the gain is counted on.
set -euo pipefail
here=$(dirname "$0")

out=$(cat "$here/support/LeagueRacer.play" - <<END | "$1" --front-end league --seed 1 -
set AndroidAppRated 1
set instantWelcomeGived 1
set streetRegime_1_regime_trophy 47
play 1 idle
wait 6
print streetRegime_1_regime_trophy
print s_1carCollected
expect ProgressClaimed level1gift1
expect streetRegime_1_troph_xp_value_gained (unset)
END
)
echo "$out" | grep -E '^race |=' || true
trophies=$(grep -o 'streetRegime_1_regime_trophy=[0-9]*' <<<"$out" | cut -d= -f2)
# Even the last place brings a few trophies, and a win no more than the first league's best.
(( trophies > 50 && trophies < 100 )) || { echo "The race's gain did not land between the first two points"; exit 1; }
cards=$(grep -o 's_1carCollected=[0-9(a-z)]*' <<<"$out" | tail -1 | cut -d= -f2)
[[ $cards == 2 ]] || { echo "The point's two cards were not paid ($cards)"; exit 1; }
