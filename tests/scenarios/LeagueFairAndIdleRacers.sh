#!/bin/bash
# A returning racer in the first league: playing fairly it wins most of its first four races, and doing nothing, not
# steering or firing, it loses nearly all of them.
set -euo pipefail
racer=$(cat "$(dirname "$0")/support/LeagueRacer.play")
run() { "$1" --front-end league --seed 2 - <<<"$racer"$'\nset IsForthBoosterCompleted Yes\n'"$2"; }
fair=$(run "$1" 'play 4')
idle=$(run "$1" 'play 4 idle')
[ "$(grep -c '^race league=league1 ' <<<"$fair")" -ge 1 ] && [ "$(grep -c '^race .* won=1 ' <<<"$fair")" -ge 3 ] ||
    { echo "The fair player lost most of its first races"; grep '^race' <<<"$fair"; exit 1; }
[ "$(grep -c '^race ' <<<"$idle")" = 4 ] && [ "$(grep -c '^race .* won=1 ' <<<"$idle")" -le 1 ] ||
    { echo "The player who does nothing won more than once"; grep '^race' <<<"$idle"; exit 1; }
