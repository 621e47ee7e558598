#!/bin/bash
# A quit or a kill before the claim keeps the welcome gift for the next start, and the claim pays it once.
set -euo pipefail
playtest=$1
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

"$playtest" --seed 1 --profile "$profile" - <<<$'play 2\nuntil ClaimGift' >/dev/null

# The game waits for its next command at the gift, so it is still there to be killed however busy the machine is.
coproc game { exec "$playtest" --profile "$profile" -; }
# Bash forgets game_PID as soon as it has reaped the game, which can be before the wait below.
pid=$game_PID
echo $'until ClaimGift\nprint CoinAmount' >&"${game[1]}"
read -r coins <&"${game[0]}"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
coins=$((${coins#CoinAmount=} + 500))

"$playtest" --profile "$profile" - <<<$'tap ClaimGift\nuntil UpgradeHand\nexpect CoinAmount '"$coins" >/dev/null
seen=$("$playtest" --profile "$profile" - <<<$'until RaceButton\nwait 3\nscreen\nexpect CoinAmount '"$coins")
[[ $seen != *ClaimGift* ]] || { echo "The gift was offered again:"$'\n'"$seen"; exit 1; }
