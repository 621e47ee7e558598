#!/bin/bash
# With every file but the good copy spoilt, the game says so, has the player's progress and can be played.
set -euo pipefail
playtest=$1
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

"$playtest" --profile "$profile" - <<<$'set isOnboardingCompleted 1\nset CoinAmount 321\nuntil RaceButton'

for garbage in '' 'garbage' '{"bootId":7,"timeAtBoot":-9223372036854775808,"bound":9223372036854775807}'; do
    for file in save.db{,-journal} save.good.db-journal backend.db{,-wal} clock.json device-id analytics.jsonl; do
        printf %s "$garbage" >"$profile/$file"
    done
    "$playtest" --profile "$profile" - <<<$'until SaveNotice 1\nuntil "321"'
done
"$playtest" --profile "$profile" - <<<'play 1'
