#!/bin/bash
# The fair league player between its races, from a fresh start: before every race after the first it says in one line
# what it did in the menu, and in a few races it has opened chests, claimed gifts, upgraded its car and bought once in
# the store and once for diamonds. A racer in the hour of a street event races it once, after races of its league, in
# its best street car rather than the card of a slower one that the garage lists first, and goes back to its league
# after it. A racer in the daily tournament takes its prize once the tournament has been reset.
set -euo pipefail
playtest=$1

out=$("$playtest" --front-end league --seed 1 - <<<'play 6' 2>&1) || { echo "$out"; echo "The fair player failed"; exit 1; }
lines=$(grep -E '^(race|menu)( |$)' <<<"$out")
# Races, each back in the menu told by one line before the next; a run of tracks goes on without the menu.
shape=$(cut -c1 <<<"$lines" | tr -d '\n')
[[ $shape =~ ^r(r*mr)+r*$ && $(tr -cd m <<<"$shape" | wc -c) -ge 3 ]] ||
    { echo "$lines"; echo "Not one menu line between races: $shape"; exit 1; }
for done in 'opened=chest:' 'claimed=\S*mission:' 'claimed=\S*daily:1' 'upgraded=s_14:2' 'shop=store:diamonds\+' \
    'shop=\S*diamonds:chest-' 'spun=1'; do
    grep -qE "^menu .*$done" <<<"$lines" || { echo "$lines"; echo "No menu line shows $done"; exit 1; }
done

racer=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1
set s_14Level 1\nset s_20carId s_20\nset s_20carCollected 1\nset s_20Level 1\nset RACECOUNT 3\nset Coin 5000
set IsRageUsed 1\nset streetRegime_1_regime_trophy 120\nset PerfectLaunchBoosterCount 5\nset RageOnboarding 1
set HealthOnboarding 1\nset ShowedPerfectLaunchToolTip 1\n'
out=$("$playtest" --front-end league --seed 1 - <<<"$racer"$'clock 1.1\nplay 5' 2>&1) ||
    { echo "$out"; echo "The fair player failed on the event's day"; exit 1; }
races=$(grep '^race ' <<<"$out" | cut -d' ' -f2)
[[ $(grep -c '^league=eventStreet$' <<<"$races") == 1 ]] || { echo "$out"; echo "Not one street event race"; exit 1; }
after=$(grep -A1 '^league=eventStreet$' <<<"$races" | tail -1)
[[ $(grep -n '^league=eventStreet$' <<<"$races" | cut -d: -f1) -ge 4 && $after =~ ^league=(league|boss) ]] ||
    { echo "$out"; echo "The event race did not come after the league's races, or was not left for the league"; exit 1; }
# The slowest street car, which the garage lists first, is changed on the event's grid.
joined=$(grep '^menu .*event=joined:streetSeason1' <<<"$out") || { echo "$out"; echo "The event's join was not told"; exit 1; }
[[ $joined =~ raced=([^ ]*,)?([a-z0-9_]+)\ event= && ${BASH_REMATCH[2]} != s_20 ]] ||
    { echo "$out"; echo "The event was not raced in the racer's best street car"; exit 1; }

racer=$(cat "$(dirname "$0")/support/LeagueRacer.play")$'\nset streetRegime_1_regime_trophy 250
set streetRegime_1ReachedRegimeLevel 3\nset RACECOUNT 3\n'
out=$("$playtest" --front-end league --seed 4 - <<<"$racer"$'play 3\nclock 12.06\nwait 8\nplay 2' 2>&1) ||
    { echo "$out"; echo "The fair player failed on the tournament's next day"; exit 1; }
grep -q '^menu .*tournament=prize' <<<"$out" || { echo "$out"; echo "The tournament's prize was not taken"; exit 1; }
