#!/bin/bash
# The full-slots warning before a race, once, in the league's own menu.
set -euo pipefail
"$1" --seed 1 --front-end league "$(dirname "$0")/support/FullSlots.play"
