#!/bin/bash
# A league race loads behind its track's picture and name, and its perfect launch, ready in the countdown's last
# second, spends one; pressed too early it spends nothing.
set -euo pipefail
playtest=$1

out=$("$playtest" --seed 1 --front-end league - 2>&1 <<'SCRIPT'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set s_14carId s_14
set s_14carCollected 1
set s_14LEVEL 1
set RACECOUNT 3
set Coin 5000
set PerfectLaunchBoosterCount 2
set IsRageUsed 1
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
) || { echo "$out"; echo "The league race did not load and launch as it should"; exit 1; }
grep -q '^text "CANAL RUN"' <<<"$out" || { echo "$out"; echo "The loading screen did not name the track"; exit 1; }
