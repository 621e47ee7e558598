#!/bin/bash
# A boss league from level 2 on: short of the boss's diamonds, OK brings the diamond popup and takes nothing; with
# enough, the grid puts the boss on pole 1, and racing takes the boss's diamonds.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
source "$(dirname "$0")/support/StandInTracks.bash"
stand_in_track_scenes "$folder/res"
pre=$'resources '"$folder/res"$'\nset IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 3\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset streetRegime_1_regime_trophy 900\nset RatePopupShowed 1\nset PerfectLaunchBoosterCount 1\nset Coin 5000\n'
boss=$'until BuyStarter 40\nwait 1\nkey Escape\nuntil SeeVip 10\nwait 1\nkey Escape\nuntil ClaimInstant 40\ntap ClaimInstant\nuntil JoinEventPopup 10\nkey Escape\ntap "LATER"\ntap PlayButton\ntap BossLeaguesButton\ntap SetupOk\n'

short=$("$playtest" --seed 1 --front-end league - <<<"$pre"$'set Diamond 5\n'"$boss"$'wait 1\nscreen\nexpect Diamond 5') ||
    { echo "Short of diamonds, the boss race took some"; exit 1; }
grep -q 'NEED DIAMONDS' <<<"$short" && ! grep -q 'control RaceButton' <<<"$short" ||
    { echo "Short of diamonds, OK did not bring the diamond popup alone"; exit 1; }

enough=$("$playtest" --seed 1 --front-end league - <<<"$pre"$'set Diamond 50\n'"$boss"$'until RaceButton 10\nwait 3\nscreen\ntap RaceButton\ntap UpgradeRace\nuntil "LOADED TrackOsaka" 10\nexpect Diamond 40') ||
    { echo "Racing the boss did not take the boss's 10 diamonds"; exit 1; }
grid=$(sed -n '/CHALLENGE RACES/,/"AGAIN"/p' <<<"$enough" | grep -v '"LEVEL\|"FAST\|CHALLENGE\|"[0-9]*"$')
[[ $(sed -n 1p <<<"$grid") == 'text "YUA"' ]] || { echo "The boss is not on pole 1"; exit 1; }
