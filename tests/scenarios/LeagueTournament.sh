#!/bin/bash
# The daily tournament from level 3. The first start joins with no score and the popup shows the rank, the countdown
# and the board with its prizes; league races raise the score into the prizes. Past the reset and its settling time the
# popup says "FINISHED" and offers the won prize; a game killed before the claim offers it again, the claim pays coins,
# diamonds and a chest once and joins the next day's version, and neither a reopen nor a restart offers it again. A
# reset that the backend misses keeps the prize for the next start. Nothing won: no claim, and closing joins.
set -euo pipefail
here=$(dirname "$0")
folders=()
trap 'rm -rf "${folders[@]}"' EXIT
fresh() { profile=$(mktemp -d); folders+=("$profile"); }
run() { "$1" --front-end league --seed 1 --profile "$profile" -; }
# A returning racer at level 3, past the level's offers.
start=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset RACECOUNT 3\nset Coin 5000\nset IsRageUsed 1\nset AndroidAppRated 1\nset instantWelcomeGived 1\nset streetRegime_1_regime_trophy 250\nset streetRegime_1ReachedRegimeLevel 3\nuntil BuyStarter 40\nwait 1\nkey Escape\nuntil SeeVip 10\nwait 1\nkey Escape\nuntil JoinEventPopup 10\nkey Escape\nuntil PlayButton\nwait 3'
# A later start of the same racer meets the level's offers again.
# Which of them come depends on the day, so each is declined as it comes; Escape does nothing once none is left.
resume=$'wait 10\nkey Escape\nwait 2\nkey Escape\nwait 2\nkey Escape\nwait 2\nkey Escape\nwait 2'
# The first tournament popup of a profile brings the guide's word on it, a second later.
guide=$'until TapToContinue 20\nkey Escape\nwait 1'
# Past midnight UTC, the three minutes the board is given, and the ten seconds after them.
pastTheReset=$'clock 12.06\nwait 8'
shown() { grep -q "^text \"$1\"" <<<"$2"; }
value() { sed -n "s/^$1=//p" <<<"$2" | tail -1; }

fresh
out=$(run "$1" <<END
$start
expect CurrentTournamentVersion 0
tap TournamentButton
until "YOUR RANK"
$guide
screen
key Escape
# Three league races, each from the menu, so that nothing is spent between them.
play 1
play 1
play 1
until PlayButton 20
wait 3
tap TournamentButton
until "YOUR RANK"
wait 1
screen
key Escape
$pastTheReset
expect CurrentTournamentVersion 0
tap TournamentButton
until "FINISHED"
until TournamentPopupClaim
END
)
# Joined last of all, with no prize yet, and a countdown of hours, minutes and seconds.
grep -Eq '^text "[0-9]+H:[0-9]+M:[0-9]+S"$' <<<"$out"
shown 25 "$out"
shown "NO PRIZE" "$out"
[ "$(grep -c '^race ' <<<"$out")" = 3 ]

# Killed before the claim, the prize is offered again; the claim pays it once and joins the next day.
out=$(run "$1" <<END
$resume
print Coin
print Diamond
tap TournamentButton
until TournamentPopupClaim
tap TournamentPopupClaim
print Coin
print Diamond
print *L
until ClaimGift
tap ClaimGift
until ClaimGift
tap ClaimGift
until OpenChest
tap OpenAll
tap ClaimCards
wait 3
expect CurrentTournamentVersion 1
key Escape
wait 1
# The star chest of the race won among the three opens over the popup, which comes back after it.
until OpenChest 10
tap OpenAll
tap ClaimCards
until close 10
key Escape
wait 1
tap TournamentButton
until "YOUR RANK"
wait 4
screen
print Coin
END
)
coins=($(sed -n 's/^Coin=//p' <<<"$out"))
diamonds=($(sed -n 's/^Diamond=//p' <<<"$out"))
[ "${coins[1]}" -gt "${coins[0]}" ] && [ "${diamonds[1]}" -gt "${diamonds[0]}" ]
grep -q '"rewardType":"TOURNAMENT"' <<<"$out"
if grep -q "^control TournamentPopupClaim" <<<"$(sed -n '/^\*L=/,$p' <<<"$out")"; then exit 1; fi

out=$(run "$1" <<END
$resume
print Coin
tap TournamentButton
until "YOUR RANK"
wait 4
screen
END
)
if grep -q "^control TournamentPopupClaim" <<<"$out"; then exit 1; fi
[ "$(value Coin "$out")" = "${coins[2]}" ]

# The backend down at the reset: nothing is read, the version is kept, and the next start offers the prize.
fresh
run "$1" <<END
$start
play 1
play 1
play 1
until PlayButton 20
wait 3
service backend down
$pastTheReset
expect CurrentTournamentVersion 0
END
run "$1" <<END
$resume
tap TournamentButton
until TournamentPopupClaim
END

# Nothing won: no claim, and closing the popup joins the next day.
fresh
out=$(run "$1" <<END
$start
$pastTheReset
tap TournamentButton
until "FINISHED"
until "NO PRIZE"
$guide
screen
key Escape
wait 5
expect CurrentTournamentVersion 1
END
)
if grep -q "^control TournamentPopupClaim" <<<"$out"; then exit 1; fi
