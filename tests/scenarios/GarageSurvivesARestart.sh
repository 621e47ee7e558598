#!/bin/bash
# What is upgraded, bought, painted and reskinned in the garage is all there after a restart.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

"$1" --seed 1 --profile "$profile" - <<'SCRIPT'
set isOnboardingCompleted 1
set CoinAmount 2400
tap GarageButton
tap UpgradeButton
tap UpgradeButton
expect CoinAmount 1300
tap PaintButton
tap Paint2
key Escape
until PaintButton

key Right
until "KESTREL"
tap BuyButton
expect CoinAmount 100
tap SkinsButton
tap "Twin Stripes"
tap UnlockButton
until HouseAd
tap CustomizeBack
tap PaintButton
tap Paint3
wait 0.1
SCRIPT

"$1" --seed 1 --profile "$profile" - <<'SCRIPT'
until GarageButton
until "KESTREL" 0
expect CoinAmount 100
expect s_20Level 3
expect s_20carColorID "2"
expect s_4carCollected 1
expect s_4currentCarSkin stripes
expect s_4carColorID "3"
SCRIPT
