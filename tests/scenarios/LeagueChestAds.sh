#!/bin/bash
# Star chests and the chest screen's offers paid by ads, in the league's own menu.
set -euo pipefail
"$1" --seed 1 --front-end league "$(dirname "$0")/support/ChestAds.play"
