#!/bin/bash
# The race set-up of a player's second league race: PLAY opens the normal leagues' set-up at once, the car chooser
# opens the showroom on the owned cars that fit the league, a booster put into the slot of another swaps the two and
# stores each at its own slot, cancel goes home, and the next PLAY shows the same car and boosters.
set -euo pipefail
"$1" --seed 1 --front-end league - <<'PLAY'
set RACECOUNT 1
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set Coin 5000
set s_9carId s_9
set s_9carCollected 1
set s_9Level 1
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
set b_4carId b_4
set b_4carCollected 1
set b_4Level 1
until PlayButton 40
tap PlayButton
until SetupOk 5
expect UsedBoosterAtLeagues turbo_1+slick_1+sleep_1
tap ChangeCar
until ShowRoomClose 3
key Right
until "COMET"
key Return
until QualifyBack 5
tap QualifyBack
until SetupOk 5
until "COMET"
tap BoosterSlot1
until sleep_1 3
tap sleep_1
expect UsedBoosterAtLeagues sleep_1+slick_1+turbo_1
tap SetupCancel
until PlayButton 5
tap PlayButton
until SetupOk 5
until "COMET"
expect UsedBoosterAtLeagues sleep_1+slick_1+turbo_1
PLAY
