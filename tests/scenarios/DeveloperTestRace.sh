#!/bin/bash
# On a build listed as a test version the log console and the developer controls show: the test panel refuses racer
# counts of 0, -1 and 11 and two equal poles, runs a race of eight on the chosen track and laps, and keeps its
# composition across a restart. On a build that is not listed no developer control shows.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
here=$(dirname "$0")
mkdir -p "$folder/listed/Backend"
sed 's/{"key": "AndroidTestVersions", "value": "\[\]"}/{"key": "AndroidTestVersions", "value": "[{\\"versionNumber\\":\\"1.0.0\\",\\"buildNumber\\":\\"1\\",\\"isLive\\":false}]"}/' \
    "$here/../../resources/Backend/Seed.json" >"$folder/listed/Backend/Seed.json"
grep -q 'buildNumber\\":\\"1\\",\\"isLive\\":false' "$folder/listed/Backend/Seed.json"

racer=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset RACECOUNT 2\nset Coin 5000\nset IsRageUsed 1'
run() { "$playtest" --seed 1 --front-end league --profile "$folder/$1" - <<<"$2"; }

# A refused count leaves the three racers set before.
refuse() { printf 'tap TestRacers\nkey Backspace\nkey Backspace\ntype %s\ntap SetRacers\nuntil TestRacer3 2\nkey Escape\n' "$1"; }
composed=$(run profile "resources $folder/listed
$racer
until PlayButton 40
tap ConsoleToggle
until ConsolePanel 2
tap ConsoleToggle
tap DevButton
tap TestRaceButton
tap TestTrack
tap \"Arcade Loop\"
tap TestLaps
type 2
tap TestRacers
type 3
tap SetRacers
until TestRacer3 2
key Escape
$(refuse 0)
$(refuse -1)
$(refuse 11)
tap TestRacers
key Backspace
key Backspace
type 8
tap SetRacers
until TestRacer6 2
tap RacerPole2
key Backspace
type 1
tap TestRaceGo
wait 1
until TestRacer6 1
expect RaceSetup (unset)
tap RacerPole2
key Backspace
type 2
tap RacerBoosters1
tap TestRaceGo
play 1
expect TESTRACERCOUNT 8
expect TESTLAPCOUNT 2
expect TESTABLILITCAR0 1") || { echo "The test panel did not run the race it composed"; echo "$composed"; exit 1; }
grep -q '^race league=league1 track=Arcade Loop laps=2 ' <<<"$composed" ||
    { echo "The test race did not run on the chosen track and laps"; echo "$composed"; exit 1; }

# The race's payout and the starter pack offer come first.
run profile "resources $folder/listed
until BuyStarter 40
wait 1
key Escape
until PlayButton 20
tap DevButton
tap TestRaceButton
until \"Arcade Loop\" 2
tap SetRacers
until TestRacer6 2
until \"ON\" 1" >/dev/null || { echo "The test race's composition did not survive a restart"; exit 1; }

unlisted=$(run unlisted "$racer
until PlayButton 40
wait 2
screen") || { echo "The unlisted build did not reach the menu"; exit 1; }
if grep -qE 'DevButton|ConsoleToggle' <<<"$unlisted"; then
    echo "An unlisted build shows a developer control"
    exit 1
fi
