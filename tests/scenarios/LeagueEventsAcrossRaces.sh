#!/bin/bash
# Twenty races of the fair player at level 3 in an afternoon window of the live events: no error and no dead end, a
# day's event raced after the league's races, the rivals of every event scoring all along, and the tournament's board
# following the player's races.
set -euo pipefail
playtest=$1
racer=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1
set s_14Level 1\nset RACECOUNT 3\nset Coin 5000\nset IsRageUsed 1\nset streetRegime_1_regime_trophy 250
set streetRegime_1ReachedRegimeLevel 3\nset PerfectLaunchBoosterCount 5\nset RageOnboarding 1\nset HealthOnboarding 1
set ShowedPerfectLaunchToolTip 1\n'
# The three hours from 15:00; each half of the races ends with the events' standings and the tournament's board.
half=$'play 10\nprint EventDataProfilestreetSeason1\nprint EventDataProfileoffroadSeason1\ntap TournamentButton
until "YOUR RANK"\nwait 1\nscreen\nkey Escape\nwait 1\n'
out=$("$playtest" --front-end league --seed 1 - <<<"$racer"$'clock 3.1\n'"$half$half" 2>&1) ||
    { echo "$out"; echo "The fair player failed, or the game logged an error"; exit 1; }
[[ $(grep -c '^race ' <<<"$out") == 20 && $(grep -c '^race league=event' <<<"$out") -ge 1 ]] ||
    { echo "$out"; echo "Not twenty races with an event's among them"; exit 1; }

# Both events keep the window they began in, and their rivals have gone on scoring from one half to the other.
for event in streetSeason1 offroadSeason1; do
    points=$(sed -n "s/^EventDataProfile$event=//p" <<<"$out" |
        jq -r '"\(.startTime) \([.eventRacerDatas[].score] | add)"')
    [[ $(wc -l <<<"$points") == 2 && $(cut -d' ' -f1,2 <<<"$points" | uniq | wc -l) == 1 ]] ||
        { echo "$points"; echo "The $event event left its window"; exit 1; }
    read -r _ _ first <<<"$(head -1 <<<"$points")"
    read -r _ _ second <<<"$(tail -1 <<<"$points")"
    ((second > first)) || { echo "$points"; echo "The $event event's rivals stopped scoring"; exit 1; }
done

# The board around the player, without its countdown, is read again after the second half's races.
boards=$(awk '/^text "DAILY TOURNAMENT"/ { board++; on = 1 } /^control/ { on = 0 }
    on && !/H:[0-9]+M:[0-9]+S/ { print board, $0 }' <<<"$out")
first=$(sed -n 's/^1 //p' <<<"$boards")
second=$(sed -n 's/^2 //p' <<<"$boards")
[[ -n $first && -n $second && $first != "$second" ]] ||
    { echo "$boards"; echo "The tournament's board was not read again across the races"; exit 1; }
