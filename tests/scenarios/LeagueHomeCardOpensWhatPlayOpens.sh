#!/bin/bash
# The home card shows a league open only when PLAY leads there. At level 2 without a Rookie Row win, the arrow to
# Dirt Yard shows it locked with PLAY grey, and back on Rookie Row PLAY opens Rookie Row's set-up; after the win,
# Dirt Yard shows open and PLAY opens Dirt Yard's set-up.
set -euo pipefail
playtest=$1
run() {
    "$playtest" --seed 1 --front-end league - <<END
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 3
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
set streetRegime_1_reace_level 2
set LeagueProfile $1
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
key Right
wait 0.5
screen
$2
wait 0.5
tap PlayButton
tap NormalLeaguesButton
until SetupOk 5
wait 1
screen
END
}
pages() {
    awk '/^text "RACE SETUP"/{printf "\x1e"} {print}' <<<"$1"
}

out=$(run '[{"leagueId":"league1","shownOpenedMessage":true,"winResult":[]}]' 'key Left')
home=$(pages "$out" | awk 'BEGIN{RS="\x1e"} NR==1')
setup=$(pages "$out" | awk 'BEGIN{RS="\x1e"} NR==2')
grep -q 'DIRT YARD' <<<"$home" && ! grep -q 'control PlayButton' <<<"$home" ||
    { echo "Dirt Yard showed open without the win that opens it"; exit 1; }
grep -q 'CANAL RUN' <<<"$setup" && grep -q 'control SetupOk' <<<"$setup" ||
    { echo "Back on Rookie Row, PLAY did not open Rookie Row"; exit 1; }

won='[{"leagueId":"league1","shownOpenedMessage":true,"winResult":[{"key":1,"value":1}]},{"leagueId":"league2","shownOpenedMessage":true,"winResult":[]}]'
out=$(run "$won" '')
home=$(pages "$out" | awk 'BEGIN{RS="\x1e"} NR==1')
setup=$(pages "$out" | awk 'BEGIN{RS="\x1e"} NR==2')
grep -q 'DIRT YARD' <<<"$home" && grep -q 'control PlayButton' <<<"$home" ||
    { echo "Dirt Yard, open by its win, did not show open"; exit 1; }
grep -q 'QUARRY ROAD' <<<"$setup" && grep -q 'control SetupOk' <<<"$setup" ||
    { echo "PLAY on an open Dirt Yard did not open Dirt Yard"; exit 1; }
