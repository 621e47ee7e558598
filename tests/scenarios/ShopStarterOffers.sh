#!/bin/bash
# The starter offer beyond the start after three races: the home carousel brings it on coming back from the fourth
# race, and leaving a boss race that was not won brings it at any race count.
set -euo pipefail
support="$(dirname "$0")/support"
# run SCRIPT: the game's lines, the debug ones among them, in the order they came. The races are idle ones, which
# leave the menu as they find it between races.
run() { FIVELANE_VERBOSE=1 stdbuf -oL "$1" --front-end league --seed "$2" - 2>&1 <<<"$3"; }
# between FROM TO OUTPUT: the lines after the first FROM, up to the first TO.
between() { awk -v from="$1" -v to="$2" '$0 ~ to && on { exit } on; $0 ~ from { on = 1 }' <<<"$3"; }
offer='Opened offer ShopChanceMessageBox'

out=$(run "$1" 1 "$(cat "$support/LeagueRacer.play")"$'\nset RACECOUNT 2\nplay 1 idle\nprint RACECOUNT\nplay 1 idle\nprint RACECOUNT') ||
    { echo "$out" | grep -a '^race\|^line'; echo "Two races from the menu were not played"; exit 1; }
! sed '/^RACECOUNT=3$/q' <<<"$out" | grep -q "$offer" || { echo "The starter offer came before the fourth race"; exit 1; }
between '^RACECOUNT=3$' '^RACECOUNT=4$' "$out" | grep -q "$offer" ||
    { echo "The home carousel did not offer the starter pack after the fourth race"; exit 1; }

boss=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 2\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset instantWelcomeGived 1\nset RatePopupShowed 1\nset AndroidAppRated 1\nset IsRageUsed 1\nset ShowedPerfectLaunchToolTip 1\nset PerfectLaunchBoosterCount 1\nset Coin 5000\nset Diamond 50\nset streetRegime_1_regime_trophy 100\n'
boss+=$'until JoinEventPopup 20\nwait 1\nkey Escape\nuntil PlayButton 20\ntap PlayButton\ntap BossLeaguesButton\ntap SetupOk\nprint RACECOUNT\nplay 1 idle'
out=$(run "$1" 3 "$boss") || { echo "$out" | grep -a '^race\|^line'; echo "The boss race was not played"; exit 1; }
grep -q '^race league=boss1 .* won=0' <<<"$out" || { echo "The idle player did not lose to the boss"; exit 1; }
! sed '/^race /q' <<<"$out" | grep -q "$offer" || { echo "The starter offer came before three races"; exit 1; }
sed -n '/^race /,$p' <<<"$out" | grep -q "$offer" || { echo "A lost boss race did not offer the starter pack"; exit 1; }
