#!/bin/bash
# The trophy road. After a race the home bar counts the gain: a gain across two gift points is two steps, the road
# opening at each; the point's free reward unlocks and is claimed. A gain across a level's end brings the level-up text,
# the booster and car notices and the level-up chest, and after the chain's last step the first boss league's
# invitation. From home the road pays a reached reward once, keeps the VIP side locked for a player who is no member,
# and its VIP button queues the offer. Past 5000 trophies the legend ribbon shows its five points.
set -euo pipefail
here=$(dirname "$0")
start=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 3\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset AndroidAppRated 1\nset instantWelcomeGived 1'
run() { "$1" --front-end league --seed 1 -; }

# Each run first closes the starter pack's offer, and from level 3 the VIP membership's.
# 30 + 40 crosses the point at 50 and ends at 70: two steps, the first at the point.
run "$1" <<END
$start
set streetRegime_1_regime_trophy 30
set streetRegime_1_troph_xp_value_gained 40
until BuyStarter 40
wait 1
key Escape
until ClaimFree 40
tap ClaimFree
expect ProgressClaimed level1gift1
# The point's reward shows in the gift popup once the road has closed.
tap ClaimGift
until PlayButton 20
wait 6
expect streetRegime_1_regime_trophy 70
expect streetRegime_1_troph_xp_value_gained (unset)
END

# 80 + 40 ends level 1 on its last point, 100: the level's rewards come in the order of a level-up, and the boss
# league's invitation once the rest has been counted.
# The point's chest opens first.
out=$(cat "$here/support/LevelOneEnd.play" - <<END | run "$1"
screen
tap TextMessageOk
until BoosterUnlockedOk 5
tap BoosterUnlockedOk
# The guide tells of the first unlocked car, once.
until TapToContinue 10
key Return
until UnlockedCarOk 5
tap UnlockedCarOk
until UnlockedCarOk 5
tap UnlockedCarOk
until OpenChest 10
print *L
tap OpenAll
tap ClaimCards
until BossInviteNext 10
expect streetRegime_1_regime_trophy 120
expect streetRegime_1_troph_xp_value_gained (unset)
print ProgressClaimed
END
)
grep -q 'YOU LEVELED UP' <<<"$out" || { echo "No level-up text"; exit 1; }
grep -q 'ProgressClaimed=level1gift1_' <<<"$out" || { echo "The level's last point was not claimed"; exit 1; }
grep -q '"rewardType":"Level Up"' <<<"$out" || { echo "No level-up chest waits"; exit 1; }

# From home: the reached point pays once, the VIP side stays locked, and the VIP button offers membership.
out=$(run "$1" <<END
$start
set streetRegime_1_regime_trophy 190
set ProgressClaimed level1gift1_level1gift2
until BuyStarter 40
wait 1
key Escape
until JoinEventPopup 20
key Escape
until PlayButton 40
tap TrophyRoadButton
until ClaimFree 5
wait 2.5
screen
tap ClaimFree
wait 0.5
tap ClaimGift
key Escape
until PlayButton 5
tap TrophyRoadButton
wait 3
screen
tap ActivateVip
wait 1
print ProgressClaimed
END
)
reach=$(grep -c 'control ClaimFree' <<<"$out" || true)
[[ $reach == 1 ]] || { echo "A reward was claimable other than once ($reach claim buttons in all)"; exit 1; }
grep -q 'ProgressClaimed=level1gift1_level1gift2_' <<<"$out" || { echo "The claim was not recorded"; exit 1; }
! grep -q 'control ClaimVip' <<<"$out" || { echo "A VIP reward opened for a player who is no member"; exit 1; }

# Past the table's end the legend ribbon shows the five points of the legend level.
out=$(run "$1" <<END
$start
set streetRegime_1_regime_trophy 5250
until BuyStarter 40
wait 1
key Escape
until SeeVip 40
wait 1
key Escape
until JoinEventPopup 20
key Escape
until PlayButton 40
tap TrophyRoadButton
wait 3
screen
END
)
# Its first point pays 3500 coins; the road ends under it, every table point reached.
grep -q 'text "3500"' <<<"$out" && grep -q 'control ClaimFree' <<<"$out" ||
    { echo "No legend ribbon past 5000 trophies"; exit 1; }
