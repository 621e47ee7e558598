#!/bin/bash
# A closed league's condition tab leads the carousel to the league it names, whose OK comes back.
set -euo pipefail
"$1" --seed 1 --front-end league - <<'PLAY'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 3
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
tap PlayButton
tap NormalLeaguesButton
until SetupOk 5
tap NextLeague
wait 1.5
until "Win Rookie Row league 1 times" 2
tap LeagueMissionInfoTab
wait 1.5
until SetupOk 3
until "CANAL RUN" 1
PLAY
