#!/bin/bash
# A game closed while the menu counts finished races, just after the tenth earned a race chest: the chest is kept,
# once, and the next start counts the races that were left.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
chests() { grep -o '"ChestType":4' <<<"$1" | wc -l; }

"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
set isFramteRateMessageShow 1
until FirstCar1 40
tap FirstCar1
tap FirstCarDone
until PlayButton
END

# Closed in the second between the chest and its opening.
"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
set completed_race 7
set MCompletedRace 5
until RacesBand 40
wait 1.75
expect completed_race 10
expect MCompletedRace 2
END

queued=$("$1" --front-end league --seed 1 --profile "$profile" - <<'END'
until PlayButton 40
wait 5
until PlayButton
expect completed_race 12
expect MCompletedRace 0
print *L
END
)
[ "$(chests "$queued")" -eq 1 ] || { echo "expected one race chest waiting: $queued"; exit 1; }
