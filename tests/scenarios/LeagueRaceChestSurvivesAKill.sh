#!/bin/bash
# A game closed while the menu counts finished races, just after the tenth earned a race chest: the chest is kept,
# once, and the next start counts the races that were left.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
chests() { grep -o '"ChestType":4' <<<"$1" | wc -l; }

cat "$(dirname "$0")/support/LeagueTutorialDone.play" - <<'END' | "$1" --front-end league --seed 1 --profile "$profile" -
set isFramteRateMessageShow 1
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
until OpenChest 40
print *L
tap OpenAll
tap ClaimCards
until PlayButton 40
wait 5
until PlayButton
expect completed_race 12
expect MCompletedRace 0
END
)
[ "$(chests "$queued")" -eq 1 ] || { echo "expected one race chest waiting: $queued"; exit 1; }
