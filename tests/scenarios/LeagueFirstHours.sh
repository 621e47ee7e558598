#!/bin/bash
# Forty league races from a fresh start, the scripted first race among them: the fair player wins most of its first
# ten and loses some of its last twenty, beats a boss and owns the boss's car; a player who does nothing, neither
# steering nor firing, loses most of eight.
set -euo pipefail
playtest=$1

# The car that beating each boss gives, as the bosses' balance files name it.
declare -A bossCar=([boss1]=b_5 [boss2]=b_8 [boss3]=b_3 [boss4]=b_6)

script=$'play 40\n'$(printf 'print %scarCollected\n' "${bossCar[@]}")
fair=$("$playtest" --front-end league --seed 7 - <<<"$script") || { echo "$fair"; echo "The fair player failed"; exit 1; }
races=$(grep '^race ' <<<"$fair")
fail() {
    echo "$races"
    echo "$1"
    exit 1
}
(($(wc -l <<<"$races") == 40)) || fail "Not forty races"
(($(head -10 <<<"$races" | grep -c ' won=1 ') >= 6)) || fail "The fair player lost most of its first ten races"
(($(tail -20 <<<"$races" | grep -c ' won=0 ') >= 2)) || fail "The fair player lost none of its last twenty races"
beaten=$(grep -oE '^race league=boss[0-9]+ .* won=1 ' <<<"$races" | cut -d' ' -f2 | cut -d= -f2 | sort -u || true)
[[ -n $beaten ]] || fail "No boss was beaten"
for boss in $beaten; do
    grep -qE "^${bossCar[$boss]}carCollected=[1-9]" <<<"$fair" || fail "Beating $boss did not give its car"
done

idle=$("$playtest" --front-end league --seed 7 - <<<'play 8 idle') || { echo "$idle"; echo "The idle player failed"; exit 1; }
races=$(grep '^race ' <<<"$idle")
(($(wc -l <<<"$races") == 8 && $(grep -c ' won=1 ' <<<"$races") <= 2)) || fail "The player who does nothing won often"
