#!/bin/bash
# Forty races from a fresh profile: a fair player gets somewhere, and a player who does nothing does not.
set -euo pipefail
playtest=$1

# count LOG LEVELS OUTCOME: how many races at those levels ended so.
count() { grep -cE "^race level=($2) .*$3" <<<"$1" || true; }
require() { (($1)) || { echo "not true: $1"; exit 1; }; }

fair=$("$playtest" --seed 1 - <<<'play 40')
echo "$fair"
early_wins=$(count "$fair" '[1-8]' won=1)
later_losses=$(count "$fair" '9|[1-9][0-9]' won=0)
bosses_beaten=$(count "$fair" '[0-9]+' 'goal=boss won=1')
require 'early_wins >= 6'
require 'later_losses >= 2'
require 'bosses_beaten >= 1'

idle=$("$playtest" --seed 1 - <<<'play 16 idle')
echo "$idle"
idle_wins=$(count "$idle" '[3-9]|[1-9][0-9]' won=1)
idle_losses=$(count "$idle" '[3-9]|[1-9][0-9]' won=0)
require 'idle_losses >= 5 * idle_wins'
