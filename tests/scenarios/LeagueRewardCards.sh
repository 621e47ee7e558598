#!/bin/bash
# The reward cards on a screen of their own, as the result screen shows them from a player's fourth race on: the deal,
# the best reward opened for free on the first screen and booked at once, and done, which counts the screen once
# however often it is pressed.
set -euo pipefail
resources=$(mktemp -d)
trap 'rm -rf "$resources"' EXIT
mkdir -p "$resources/Scenes"
cat >"$resources/Scenes/RewardCardsAlone.xml" <<'END'
<Scene>
  <Object name="Camera"><Camera clear="Color" backgroundColor="#0B1020"/></Object>
  <Object use="Rewards/EndGameRewards" active="true"/>
</Scene>
END

booked=$("$1" --front-end league --seed 1 - <<END
resources $resources
set EndGameRewardData {"coinAmount":300}
show Scenes/RewardCardsAlone
# The deal and the shuffle, until the cards take presses.
wait 7
tap CardClaimButton
until CardAdButton
tap CardsDone
key Return
expect RewardIndexFTL 2
print EndGameRewardData
END
)
grep -q '"coinAmount":300' <<<"$booked" || { echo "the race's own coins were lost: $booked"; exit 1; }
grep -qE '"(diamondAmount|instantBoosterAmount|perfectLaunch)":[1-9]|"(booster|car)GainedAmountsPairs":\[\{' <<<"$booked" ||
    { echo "the best reward was not booked: $booked"; exit 1; }
