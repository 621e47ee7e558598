#!/bin/bash
# The first race's name box holds no more than a name may have: a long name typed over the one the game made up is cut
# to its first eight characters and taken, where the box used to refuse it.
set -euo pipefail
playtest=$1

# Eight presses of the backspace wipe the made-up name, and a name of ten characters is typed in its place.
out=$("$playtest" --front-end league --seed 1 - 2>&1 <<'SCRIPT'
until NameField 40
tap NameField
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Stranger99
until "Stranger" 2
tap ConfirmName
until SkipTutorial 5
SCRIPT
) || { echo "$out"; echo "A long name was not cut to what a name may hold and taken"; exit 1; }
