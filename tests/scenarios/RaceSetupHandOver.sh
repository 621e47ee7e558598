#!/bin/bash
# The hand-over of a league race, up to the load of its track: the first league race goes straight there without a
# fee; later ones pay the fee once however fast accept is pressed again; short of coins, the ad pays 1000 only when
# an ad can be had.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

source "$(dirname "$0")/support/StandInTracks.bash"
stand_in_track_scenes "$folder/res"

profile=$'resources '"$folder/res"$'\nset IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset PerfectLaunchBoosterCount 1'
run() { "$playtest" --seed 1 --front-end league --profile "$folder/$1" - <<<"$profile"$'\n'"$2"; }

run first $'set RACECOUNT 0\nset Coin 5000\nuntil PlayButton 40\ntap PlayButton\nuntil "LOADED TrackOsaka" 10\nexpect Coin 5000' >/dev/null ||
    { echo "The first league race did not go straight to its track without a fee"; exit 1; }

run twice $'set RACECOUNT 2\nset Coin 5000\nuntil PlayButton 40\ntap PlayButton\ntap NormalLeaguesButton\ntap SetupOk\nuntil RaceButton 10\ntap RaceButton\nkey Return\nwait 0.5\nkey Return\nuntil "LOADED TrackOsaka" 10\nexpect Coin 4800' >/dev/null ||
    { echo "Accept did not take the fee exactly once before the track loaded"; exit 1; }

short=$'set RACECOUNT 2\nset Coin 199\nuntil PlayButton 40\ntap PlayButton\ntap NormalLeaguesButton\ntap SetupOk\n'
run no-ad "$short"$'service ads down\ntap WatchAdForCoins\nwait 1\nexpect Coin 199\ntap SetupOk\nuntil WatchAdForCoins' >/dev/null ||
    { echo "The coin shortage paid without an ad"; exit 1; }
run ad "$short"$'tap WatchAdForCoins\nwait 8\nexpect Coin 1199\ntap SetupOk\nuntil RaceButton 10' >/dev/null ||
    { echo "The coin shortage's ad did not pay 1000 and open the grid"; exit 1; }

# From level 3 the welcome gift of instant boosters grants three, and the race still starts and pays its fee.
run welcome $'set RACECOUNT 2\nset Coin 5000\nset streetRegime_1_regime_trophy 900\nset RatePopupShowed 1\nuntil SeeVip 40\nwait 1\nkey Escape\nuntil ClaimInstant 40\ntap ClaimInstant\nexpect InstantBoosterCount 3\nuntil JoinEventPopup 10\nkey Escape\ntap "LATER"\ntap PlayButton\ntap NormalLeaguesButton\ntap SetupOk\nuntil RaceButton 10\ntap RaceButton\nuntil "LOADED TrackOsaka" 10\nexpect Coin 4800' >/dev/null ||
    { echo "The instant welcome did not grant its boosters, or the race did not start after it"; exit 1; }
