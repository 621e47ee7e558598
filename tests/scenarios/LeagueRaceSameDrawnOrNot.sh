#!/bin/bash
# A seed gives one league race, to its finish, whether it is drawn or not.
set -euo pipefail
playtest=$1

# state SEED [OPTION]
state() {
    "$playtest" --seed "$1" --size 216x384 "${@:2}" - <<END | tail -n 1 | cut -d ' ' -f 1,10
show Scenes/TrackOsaka
wait 80
END
}

undrawn=$(state 1)
drawn=$(state 1 --render)
another=$(state 2)
printf '%s\n' "undrawn  $undrawn" "drawn    $drawn" "another  $another"
[[ $undrawn == *state=* && $drawn == "$undrawn" && $another != "$undrawn" ]]
