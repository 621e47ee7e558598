#!/bin/bash
# A new player who skips the scripted first race once the name is given goes straight to the choice of the first car,
# which books the same rewards as the whole film, and then to the race after it.
set -euo pipefail
"$1" --front-end league --seed 1 - <<'SCRIPT'
until NameBox 40
tap ConfirmName
tap SkipTutorial
until FirstCar1 2
tap FirstCar1
tap FirstCarDone
expect SelectedFirstCarId s_14
expect s_70carCollected 1
expect s_23currentCarSkin racer
expect GameTutorialCompleted Yes
expect IsFirstOpenGame No
expect Coin 0
expect PerfectLaunchBoosterCount 3
expect InstantBoosterCount 3
until StartLine 30
SCRIPT
