#!/bin/bash
# A game closed while a run's rewards fly home in the menu: what had landed stays paid, and the next start pays the
# rest, once.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

cat "$(dirname "$0")/support/LeagueTutorialDone.play" - <<'END' | "$1" --front-end league --seed 1 --profile "$profile" -
set isFramteRateMessageShow 1
until PlayButton
END

# Closed once the coins have landed and while the diamonds fly.
"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
set EndGameRewardData {"coinAmount":700,"diamondAmount":12,"instantBoosterAmount":2,"perfectLaunch":1,"starCount":2,"boosterGainedAmountsPairs":[],"carGainedAmountsPairs":[],"countableBoosterGained":[]}
until PayoutHeader 40
wait 4.5
expect Coin 700
expect Diamond 0
END

"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
until PayoutHeader 40
wait 30
until PlayButton
expect Coin 700
expect Diamond 12
expect InstantBoosterCount 2
expect PerfectLaunchBoosterCount 1
expect Star 2
expect EndGameRewardData (unset)
END

# Nothing is paid a second time.
"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
until PlayButton 40
wait 5
expect Coin 700
expect Diamond 12
expect Star 2
END
