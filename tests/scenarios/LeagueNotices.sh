#!/bin/bash
# The league menu's notices, run after run on one profile: the frame-rate choice comes first on a new profile; once
# rating is due both the menu's first start and the home tab ask, so LATER is followed by the second request, and once
# rated neither asks again; a newer live version is announced; the coin swap opens again after it was closed. Each
# notice leads back to the home tab.
set -euo pipefail
profile=$(mktemp -d)
newer=$(mktemp -d)
trap 'rm -rf "$profile" "$newer"' EXIT
here=$(dirname "$0")
mkdir -p "$newer/Backend"
sed 's/\\"versionNumber\\":\\"1.0.0\\"/\\"versionNumber\\":\\"1.0.1\\"/' "$here/../../resources/Backend/Seed.json" \
    >"$newer/Backend/Seed.json"
grep -q '1.0.1' "$newer/Backend/Seed.json"

cat "$(dirname "$0")/support/LeagueTutorialDone.play" - <<'END' | "$1" --front-end league --seed 1 --profile "$profile" -
until FrameRateDone 40
tap Fps30
expect isFramteRateMessageShow 1
expect is_30FPS 1
tap FrameRateDone
until PlayButton
tap NextLeague
expect LastLeagueId league2
END

"$1" --front-end league --seed 1 --profile "$profile" - <<'END'
set RACECOUNT 5
set streetRegime_1_regime_trophy 450
set streetRegime_1_reace_level 4
# The instant boosters' welcome, due from level 3, was given in an earlier run.
set instantWelcomeGived 1
# The starter pack and the membership are offered first.
until BuyStarter 40
wait 1
key Escape
until SeeVip 10
wait 1
key Escape
until RateLater 10
tap RateLater
expect RatePopupShowed 1
expect AndroidAppRated (unset)
# From the fifth race a limited-time offer comes, once a day.
until TimeOfferPopUp 10
wait 1
key Escape
# The street event of the day is announced last.
until JoinEventPopup 10
key Escape
until RateNow
tap RateNow
expect AndroidAppRated 1
until PlayButton
END

"$1" --front-end league --seed 1 --profile "$profile" - <<END
resources $newer
set Coin 2500
until BuyStarter 40
wait 1
key Escape
until SeeVip 10
wait 1
key Escape
until TimeOfferPopUp 10
wait 1
key Escape
until JoinEventPopup 10
key Escape
until UpdateNow 10
expect AndroidAppRated 1
tap UpdateNow
until UpdateNow
key Escape
until PlayButton
tap SwapButton
tap SwapCoins
tap SwapCoins
expect Coin 500
expect Diamond 2
key Escape
until PlayButton
tap SwapButton
until SwapCoins
tap SwapCoins
expect Coin 500
expect Diamond 2
END
