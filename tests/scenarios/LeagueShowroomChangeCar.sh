#!/bin/bash
# The race set-up's car chooser opens the showroom in select mode. Closed on another car, the showroom asks: no keeps
# the race's car, yes takes the one shown; and a step to another car with Use makes that the race's car.
set -euo pipefail
out=$("$1" --seed 1 --front-end league - <<'PLAY'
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
until PlayButton 40
tap PlayButton
until SetupOk 5
tap ChangeCar
until ShowRoomClose 3
key Right
until "COMET"
key Escape
until KeepRaceCar 3
tap KeepRaceCar
until QualifyBack 5
wait 0.5
print RACESETUP_AFTER_NO
screen
tap QualifyBack
until SetupOk 5
tap ChangeCar
until ShowRoomClose 3
key Right
until "COMET"
key Escape
until ConfirmCarChange 3
tap ConfirmCarChange
until QualifyBack 5
until "COMET"
tap QualifyBack
until SetupOk 5
tap ChangeCar
until ShowRoomClose 3
key Left
until UseCarButton 3
key Return
until QualifyBack 5
wait 0.5
print RACESETUP_AFTER_USE
screen
PLAY
)
after_no=$(sed -n '/RACESETUP_AFTER_NO/,/RACESETUP_AFTER_USE/p' <<<"$out")
after_use=$(sed -n '/RACESETUP_AFTER_USE/,$p' <<<"$out")
grep -q 'text "BANDIT"' <<<"$after_no" && ! grep -q 'text "COMET"' <<<"$after_no" ||
    { echo "No on the question took the car shown"; exit 1; }
grep -q 'text "BANDIT"' <<<"$after_use" && ! grep -q 'text "COMET"' <<<"$after_use" ||
    { echo "Use did not take the car stepped to"; exit 1; }
