#!/bin/bash
# A league that has just opened unlocks before the player's eyes when the set-up comes to it: what it needed shows,
# met, and shrinks away while OK and back wait; then its track slot scales in and its card unlocks, OK and back come
# back, and the league is no longer remembered as new. A boss newly within reach unlocks too.
set -euo pipefail
playtest=$1
out=$("$playtest" --seed 1 --front-end league - <<'END'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 3
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
set LeagueProfile [{"leagueId":"league1","shownOpenedMessage":true,"winResult":[{"key":1,"value":1}]},{"leagueId":"league2","shownOpenedMessage":true,"winResult":[]}]
set LastLeagueOpenedAndCompletedId league2
until BuyStarter 40
wait 1
key Escape
until PlayButton 40
tap PlayButton
tap NormalLeaguesButton
until "TO OPEN THIS LEAGUE" 3
screen
until SetupOk 8
wait 1
screen
expect LastLeagueOpenedAndCompletedId ""
END
)
pages=()
while IFS= read -r -d $'\x1e' page; do pages+=("$page"); done < <(awk '/^text "RACE SETUP"/{printf "\x1e"} {print}' <<<"$out"; printf '\x1e')
unlocking=${pages[1]:-}
unlocked=${pages[2]:-}
grep -q 'Win Rookie Row league 1 times' <<<"$unlocking" ||
    { echo "The new league did not show what it needed, met"; exit 1; }
! grep -q 'control SetupOk\|control SetupCancel' <<<"$unlocking" || { echo "OK or back were at hand mid-unlock"; exit 1; }
grep -q 'DIRT YARD' <<<"$unlocked" && grep -q 'control SetupCancel' <<<"$unlocked" &&
    grep -q 'QUARRY ROAD' <<<"$unlocked" || { echo "After the unlock the league's set-up was not at hand"; exit 1; }

# A boss newly within reach unlocks the same way, and is no longer remembered as new.
boss=$("$playtest" --seed 1 --front-end league - <<'END'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 3
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
set instantWelcomeGived 1
set RatePopupShowed 1
set AndroidAppRated 1
set Diamond 50
set streetRegime_1_regime_trophy 250
set CompletedBossLeagueIds boss1
set LastBossLeagueOpenedConstant boss2
until BuyStarter 40
wait 1
key Escape
until SeeVip 10
wait 1
key Escape
until JoinEventPopup 20
key Escape
until PlayButton 40
tap PlayButton
tap BossLeaguesButton
until SetupOk 8
wait 1
screen
expect LastBossLeagueOpenedConstant ""
END
)
grep -q 'MR WOO' <<<"$boss" && grep -q 'control SetupCancel' <<<"$boss" ||
    { echo "After the boss's unlock his set-up was not at hand"; exit 1; }
