#!/bin/bash
# The fair player goes through a new player's whole first start: the scripted first race, where the name is kept and
# the first car taken, the race after it, and back in the menu the tutorial's 2000 coins and 3 stars.
set -euo pipefail
"$1" --front-end league --seed 1 - <<'SCRIPT'
play 1
until PlayButton 60
wait 8
expect GameTutorialCompleted Yes
expect Coin 2000
expect Star 3
SCRIPT
