#!/bin/bash
# The lucky wheel's spins, in the league's own portrait menu.
set -euo pipefail
"$1" --seed 1 --front-end league "$(dirname "$0")/support/LuckyWheel.play"
