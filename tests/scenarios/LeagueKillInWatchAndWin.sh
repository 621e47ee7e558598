#!/bin/bash
# Killed at any moment of a watch-and-win claim, the game starts again with the slot paid and marked or neither, and a
# reinstall finds the same in the cloud: the chest of the second slot, and the diamonds of the last with the day's wait
# that they start.
set -euo pipefail
source "$(dirname "$0")/support/LeagueKill.bash"

racer=$'set *L "[]"\nset IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset RACECOUNT 2\nset s_14carId s_14\nset s_14carCollected 1\nset s_30carId s_30\nset s_30carCollected 1\nset RatePopupShowed 1\nset AndroidAppRated 1\nset instantWelcomeGived 1'

# From the row's claim through the ad that pays it, in steps that a kill may fall between.
claim=$'until WatchSlotClaim 40\n---\nwait 1\n---\ntap WatchSlotClaim\nuntil HouseAd\n---\nwait 4.5\n---\nwait 3'

# The ad runs five seconds and pays as it ends, within the first two seconds of the step after it waits 4.5 s. The
# start's reminder hands over to the row.
flow 'watch-and-win chest' 402 '*L 0GivenTimeWatchAndWinReward 1GivenTimeWatchAndWinReward' <<END
$racer
set 0GivenTimeWatchAndWinReward 1
set EndTimeWatchAndWinRewards "2025-01-07 00:00:00"
$claim
until OpenChest 5
---
wait 1
END

flow 'watch-and-win last slot' 403 'Diamond 3GivenTimeWatchAndWinReward EndTimeWatchAndWinRewards' <<END
$racer
set Diamond 0
set 0GivenTimeWatchAndWinReward 1
set 1GivenTimeWatchAndWinReward 1
set 2GivenTimeWatchAndWinReward 1
set EndTimeWatchAndWinRewards "2025-01-07 00:00:00"
$claim
---
tap ClaimGift
wait 1
END
