#!/bin/bash
# The first boss beats a player who does nothing. With money for a better car, a fair player beats her.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

"$1" --seed 1 --profile "$profile" - <<'END'
set isOnboardingCompleted 1
set PlayerCurrentLevel 9
set CupCount 4
play 1 idle
expect NextBeatBoss (unset)
expect CupCount 0
expect PlayerCurrentLevel 9
expect NumberOfRestartRights 2
END

"$1" --seed 1 --profile "$profile" - <<'END'
set CupCount 4
set CoinAmount 40000
play 1
expect NextBeatBoss b_8
expect CupCount 0
until BuyButton
END
