#!/bin/bash
# No more ads: offered once as a race ends, in place of its advert, and bought through the store's sheet; the next race
# ends without an advert.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
lessons=$'set PerfectLaunchBoosterCount 2\nset RageOnboarding 1\nset HealthOnboarding 1\n'
for booster in beam_01 missile_01 sabotage_01 shield_01 shockmine_1 shockwave_1 sleep_1 slick_1 turbo_1; do
    lessons+="set Instruction$booster 1"$'\n'
done

cat "$(dirname "$0")/support/LeagueRacer.play" - <<<"$lessons"$'until BuyStarter 40\nwait 1\nkey Escape\nuntil PlayButton 40\ntap PlayButton\ntap NormalLeaguesButton\ntap SetupOk\nuntil RaceButton 20\ntap RaceButton\nkey Return\nuntil Countdown 30\nuntil SkipButton 400\ntap SkipButton\nuntil ContinueButton 10\ntap ContinueButton\nuntil NextButton 10\ntap NextButton\nuntil CardClaimButton 10\nwait 8\ntap CardClaimButton\nuntil CardsDone 20\ntap CardsDone\nuntil BuyNoMoreAds 10\ntap BuyNoMoreAds\nuntil StoreSheet 5\nwait 0.5\nkey Return\nuntil PlayButton 60\nexpect NoAds 1' |
    "$1" --front-end league --seed 3 --profile "$profile" - >/dev/null ||
    { echo "The no-ads offer after the race did not sell its pack"; exit 1; }

out=$(FIVELANE_VERBOSE=1 "$1" --front-end league --seed 3 --profile "$profile" - 2>&1 <<<$'until BuyStarter 40\nwait 1\nkey Escape\nplay 1') ||
    { echo "$out" | grep -v "^control\|^text\|Debug\|^\[" | tail -20; echo "The race after the purchase did not come back to the menu"; exit 1; }
grep -q '^race ' <<<"$out" || { echo "No race was played"; exit 1; }
! grep -q "Interstitial at" <<<"$out" || { echo "An advert came after a race with the ads bought off"; exit 1; }

# The same race for a player who turned the offer down ends with its advert.
out=$(cat "$(dirname "$0")/support/LeagueRacer.play" - <<<$'set RACECOUNT 4\nset NoMoreAdPopupShowed 1\nuntil BuyStarter 40\nwait 1\nkey Escape\nplay 1' |
    FIVELANE_VERBOSE=1 "$1" --front-end league --seed 3 - 2>&1) || { echo "The race with ads on was not played"; exit 1; }
grep -q "Interstitial at" <<<"$out" || { echo "No advert came after a race with the ads on"; exit 1; }
