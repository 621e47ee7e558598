#!/bin/bash
# A league none of the player's cars fits: the car card shows the league's car types and says so, and OK, before any
# fee or offer, brings the need-car popup, whose shop answer opens the shop; nothing is taken.
set -euo pipefail
"$1" --seed 1 --front-end league - <<'PLAY'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
set RACECOUNT 1
set Coin 100
set s_23carId s_23
set s_23carCollected 1
set s_23Level 1
set LeagueProfile [{"leagueId":"league1","shownOpenedMessage":true,"winResult":[{"key":1,"value":1}]},{"leagueId":"league2","shownOpenedMessage":true,"winResult":[]}]
set LastLeagueId league2
until PlayButton 40
tap PlayButton
until "None of your cars fits this league." 5
until NoFittingCarTypes 1
tap SetupOk
until NeedCarOk 2
tap NeedCarOk
wait 0.5
tap SetupOk
tap NeedCarShop
until ShopClose 5
expect Coin 100
PLAY
