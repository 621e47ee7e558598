#!/bin/bash
# A league race loads behind its track's picture and name, and its perfect launch, ready in the countdown's last
# second, spends one; pressed too early it spends nothing.
set -euo pipefail
playtest=$1

script=$(cat "$(dirname "$0")/support/LeagueRacer.play" - <<'SCRIPT'
set PerfectLaunchBoosterCount 2
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
tap PlayButton
tap NormalLeaguesButton
tap SetupOk
until RaceButton 20
tap RaceButton
key Return
until LoadingScreen 10
wait 3
screen
until Countdown 30
wait 1
tap PerfectLaunchButton
expect PerfectLaunchBoosterCount 2
wait 1.8
tap PerfectLaunchButton
expect PerfectLaunchBoosterCount 1
until "GO!" 5
SCRIPT
)
out=$("$playtest" --seed 1 --front-end league - 2>&1 <<<"$script") || { echo "$out"; echo "The league race did not load and launch as it should"; exit 1; }
grep -q '^text "CANAL RUN"' <<<"$out" || { echo "$out"; echo "The loading screen did not name the track"; exit 1; }
