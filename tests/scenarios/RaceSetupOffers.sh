#!/bin/bash
# What the set-up offers on the way to the grid: a perfect launch once when none is in stock, whose answer goes on to
# the grid; back from the grid and OK again go straight there; without an ad, qualifying again shows the no-ad box
# over the grid.
set -euo pipefail
"$1" --seed 1 --front-end league - <<'PLAY'
set RACECOUNT 1
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set Coin 5000
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
until PlayButton 40
tap PlayButton
tap SetupOk
until RaceWithoutLaunch 3
tap RaceWithoutLaunch
until RaceButton 10
tap QualifyBack
tap SetupOk
until QualifyAgain 10
service ads down
tap QualifyAgain
until NoAdOk 3
tap NoAdOk
until RaceButton 3
PLAY
