#!/bin/bash
# Pending stars flown into the star chest's bar, in the league's own menu.
set -euo pipefail
"$1" --seed 1 --front-end league "$(dirname "$0")/support/StarsFlyIn.play"
