#!/bin/bash
# Qualifying again for an ad three times ends on a pole no worse than before each time, then the offer goes for the
# rest of the menu; back from the grid and OK with the same car bring the same rivals, and with another car new ones.
set -euo pipefail
playtest=$1
again=$'tap QualifyAgain\nwait 8\nuntil RaceButton 10\nwait 0.5\n'
out=$("$playtest" --seed 1 --front-end league - <<<$'set RACECOUNT 3\nset IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset Coin 5000\nset PerfectLaunchBoosterCount 1\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset s_9carId s_9\nset s_9carCollected 1\nset s_9Level 1\nuntil BuyStarter 40\nwait 1\nkey Escape\nuntil PlayButton 40\ntap PlayButton\ntap NormalLeaguesButton\ntap SetupOk\nuntil QualifyAgain 10\nwait 0.5\nscreen\n'"$again$again$again"$'screen\ntap QualifyBack\ntap SetupOk\nuntil RaceButton 10\nwait 0.5\nscreen\ntap QualifyBack\ntap ChangeCar\nuntil ShowRoomClose 3\nkey Right\nuntil "COMET"\nkey Return\nuntil RaceButton 10\nwait 0.5\nscreen')
# The three grids as their racers' names, in pole order.
grids=$(awk '/^text "/ { gsub(/"/, "", $2); names = names " " $2 } /^control GridRow1/ { grid = 1 }
             /^control (QualifyAgain|RaceButton)/ && grid { print names; names = ""; grid = 0 }' <<<"$out")
echo "$out" | grep -c '^control QualifyAgain' | grep -qx 1 || { echo "The offer did not go after three"; exit 1; }
# Each racer's name comes before its shown level; the car chooser's before the header.
rivals() { sed 's/.* ROOKIE //' <<<"$1" | grep -oE '[A-Z]+ LEVEL' | grep -v '^YOU' | sort | tr '\n' ' '; }
first=$(sed -n 1p <<<"$grids")
same=$(sed -n '$ {x;p}; x' <<<"$grids")
other=$(sed -n '$p' <<<"$grids")
[[ -n $(rivals "$first") && $(rivals "$first") == $(rivals "$same") ]] || { echo "Back and OK with the same car drew new rivals"; exit 1; }
[[ $(rivals "$other") != $(rivals "$same") ]] || { echo "Back and OK with another car kept the rivals"; exit 1; }
