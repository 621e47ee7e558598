#!/bin/bash
# The live events in the league menu: the first menu announces the street event of the 13:00 window, join opens its
# slot and details, a won race of it counts one point, and after the window a claim in first place pays once and the
# slot comes back with the next window. A window that closes without a win ends in leave; a locked slot shows its
# level, and an event of a car type the player lacks asks for a car and leads to the shop.
set -euo pipefail
playtest=$1
# A street car, three boosters to race with, and level 2.
racer=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1
set s_14Level 1\nset RACECOUNT 3\nset Coin 5000\nset IsRageUsed 1\nset streetRegime_1_regime_trophy 120
set turbo_1boosterId turbo_1\nset turbo_1abilityCollected 1\nset turbo_1abilityLevel 5
set missile_01boosterId missile_01\nset missile_01abilityCollected 1\nset missile_01abilityLevel 5
set shield_01boosterId shield_01\nset shield_01abilityCollected 1\nset shield_01abilityLevel 5
set PerfectLaunchBoosterCount 5\nset RageOnboarding 1\nset HealthOnboarding 1\nset ShowedPerfectLaunchToolTip 1\nset Instructionturbo_1 1\nset Instructionmissile_01 1\nset Instructionshield_01 1\n'
starter=$'until BuyStarter 40\nwait 1\nkey Escape\n'

# The fair player wins about half its event races: the first seed of these on which it wins, and the win is counted,
# plays the window through.
won_window() {
    "$playtest" --seed "$1" --front-end league - <<<"$racer"$'clock 1.1\n'"$starter"$'
until JoinEventPopup 30
until "STREET TAKEOVER"
until "Baron is looking for the best street driver in town. Every win is a point."
until "0H 8M"
tap JoinEventPopup
until EventRow10 10
tap EventRace
until RaceButton 10
tap QualifyAgain
wait 8
until RaceButton 10
play 1
until PlayButton 30
expect Coin 5000
tap EventsTab
tap RaceOn1
until EventPlayerRow 10
print EventDataProfilestreetSeason1
key Escape
clock 0.2
until "RESULT" 70
until "ENDED"
tap RaceOn1
until EventClaim 10
tap EventClaim
until ClaimGift 20
tap ClaimGift
until ClaimGift 20
tap ClaimGift
until ClaimGift 20
tap ClaimGift
until JoinEvent1 30
until "ENDS IN"
print Coin
print Diamond
print s_14carCollected
'
}
for seed in $(seq 1 16); do
    won=$(won_window "$seed") && grep -q '"gainedScoreFromRace":0,"playerEventRacerData":{[^}]*"score":1,' <<<"$won" && break
done
echo "$won"
grep -q '"gainedScoreFromRace":0,"playerEventRacerData":{[^}]*"score":1,' <<<"$won" ||
    { echo "No event race was won, or its win was not counted once"; exit 1; }
# The place's coins, diamonds and street cards, on the 5000 coins and one card the player had.
paid=$(sed -n 's/^\(Coin\|Diamond\|s_14carCollected\)=//p' <<<"$won" | tr '\n' ' ')
[[ $paid == "10000 50 21 " || $paid == "7500 25 11 " || $paid == "6000 10 6 " ]] ||
    { echo "The claim did not pay its place's rewards once: $paid"; exit 1; }

# The hour from noon, joined but never raced: the rivals pass the player, and the result is leave.
lost=$("$playtest" --seed 1 --front-end league - <<<"$racer$starter"$'
until JoinEventPopup 30
until "0H 59M"
tap JoinEventPopup
until EventRow10 10
key Escape
until "OPENS AT LEVEL 3"
until "OPENS AT LEVEL 7"
clock 1
until "RESULT" 70
tap RaceOn1
until EventLeave 10
until "No podium this time. There is always another event."
tap EventLeave
until JoinEvent1 10
expect Coin 5000
')
echo "$lost"

# At level 3 the offroad event opens, but the player has only a street car.
"$playtest" --seed 1 --front-end league - <<<"${racer/trophy 120/trophy 300}"$'set RatePopupShowed 1
set instantWelcomeGived 1
until BuyStarter 40
wait 1
key Escape
until SeeVip 10
wait 1
key Escape
until JoinEventPopup 20
key Escape
tap "LATER"
until PlayButton 40
tap EventsTab
until "MUD RUSH"
tap JoinEvent2
until NeedCarOk 5
tap "SHOP"
until ShopClose 10
until "CAR PACKS"
' >/dev/null
