#!/bin/bash
# A new player's first league race, straight after the scripted one, against rivals drawn for a first car at level 1:
# playing fairly the player wins it on most seeds, and doing nothing it loses it on nearly all of them.
set -euo pipefail
playtest=$1

fair=0 idle=0 lines=
for seed in 1 2 3 4 5; do
    for how in '' ' idle'; do
        out=$("$playtest" --front-end league --seed "$seed" - <<<"play 1$how" 2>&1) ||
            { echo "$out"; echo "The race after the scripted one failed on seed $seed"; exit 1; }
        race=$(grep '^race ' <<<"$out")
        [[ $race == 'race league=league1 track=Canal Run laps=1 '* ]] ||
            { echo "$out"; echo "Seed $seed raced something other than the first league's track"; exit 1; }
        lines+="seed $seed${how:- fair}: $race"$'\n'
        if [[ $race == *' won=1 '* ]]; then
            if [[ -z $how ]]; then fair=$((fair + 1)); else idle=$((idle + 1)); fi
        fi
    done
done
((fair >= 4)) || { echo -n "$lines"; echo "The fair player won the race after the scripted one on $fair of 5 seeds"; exit 1; }
((idle <= 1)) || { echo -n "$lines"; echo "The player who does nothing won it on $idle of 5 seeds"; exit 1; }
