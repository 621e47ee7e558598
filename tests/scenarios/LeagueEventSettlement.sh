#!/bin/bash
# A street event joined yesterday at 13:00 with two races won and the game closed before the standings counted them:
# the next start counts the points once and gives the rivals only what they earned before 13:15, a second start
# changes nothing, and the details then show the final standings with the claim.
set -euo pipefail
playtest=$1
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

rival() { printf '{"playerId":"r%s","playerName":"Rival%s","playerFlag":"de","playerTrophy":100,"score":0,"isPlayer":false,"raceCount":0,"hardnessIndex":%s,"lastScoreUpdate":%s}' "$1" "$1" "$2" "$3"; }
rivals=$(rival 1 4 null),$(rival 2 4 '"2025-01-05 13:14:59"'),$(rival 3 0 '"2025-01-05 13:15:00"')
for i in 4 5 6 7 8 9; do rivals+=,$(rival $i 0 null); done
stored='{"eventId":"streetSeason1","isJoined":true,"isShowedStartedPopup":true,"startTime":"2025-01-05 13:00:00","endTime":"2025-01-05 13:15:00","gainedScoreFromRace":2,"playerEventRacerData":{"playerId":"me","playerName":"Me","playerFlag":"us","playerTrophy":120,"score":0,"isPlayer":true,"raceCount":2,"hardnessIndex":0,"lastScoreUpdate":null},"eventRacerDatas":['"$rivals"']}'

start() {
    "$playtest" --seed 1 --front-end league --profile "$profile" - <<<"$1"$'until BuyStarter 40\nprint EventDataProfilestreetSeason1\n' |
        sed -n 's/^EventDataProfilestreetSeason1=//p'
}
first=$(start $'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1
set RACECOUNT 3\nset streetRegime_1_regime_trophy 120\nset EventDataProfilestreetSeason1 '"$stored"$'\n')
second=$(start '')
echo "$first"
[[ -n $first && $first == "$second" ]] || { echo "A second start changed the settled event: $second"; exit 1; }
score() { jq -r "$1" <<<"$first"; }
[[ $(score '.gainedScoreFromRace') == 0 && $(score '.playerEventRacerData.score') == 2 ]] ||
    { echo "The pending points were not counted once"; exit 1; }
# The hardest gap is 360 s at most, so a rival from 13:00 has at most two points before 13:15; the one due at
# 13:14:59 takes it, the one due at 13:15:00 does not, and every next point lies at or after the end.
[[ $(score '[.eventRacerDatas[].score] | max') -le 2 && $(score '.eventRacerDatas[1].score') -ge 1 &&
   $(score '.eventRacerDatas[2].score') == 0 ]] || { echo "The rivals were not stopped at the end"; exit 1; }
[[ $(score '[.eventRacerDatas[] | select(.lastScoreUpdate < "2025-01-05 13:15:00")] | length') == 0 ]] ||
    { echo "A rival kept a point time before the end"; exit 1; }

"$playtest" --seed 1 --front-end league --profile "$profile" - <<'END' >/dev/null
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
tap EventsTab
until "RESULT" 5
tap RaceOn1
until EventClaim 5
until "First place! Nobody came close."
END
