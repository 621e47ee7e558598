#!/bin/bash
# Every reward an ad would pay, with the ads down, in the league's own menu.
set -euo pipefail
"$1" --seed 1 --front-end league "$(dirname "$0")/support/RewardAdsDown.play"
