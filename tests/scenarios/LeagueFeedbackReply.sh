#!/bin/bash
# A reply to the player's feedback: written for the player's id, it shows once on the play tab with its gift, DONE pays
# it, and after a restart it is gone. A new reply number shows it once more; a reply without a gift says DONE.
set -euo pipefail
profile=$(mktemp -d)
replies=$(mktemp -d)
trap 'rm -rf "$profile" "$replies"' EXIT
here=$(dirname "$0")
start=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1\nset s_14Level 1\nset RACECOUNT 2\nset AndroidAppRated 1\nset instantWelcomeGived 1'
run() { "$1" --front-end league --seed 1 --profile "$profile" -; }

# The start-up shows the id the backend knows the player by.
id=$(run "$1" <<END | sed -n 's/^text "Player ID: \(.*\)"$/\1/p' | head -1
$start
wait 2
screen
END
)
[ -n "$id" ]

# Title data with one reply for the player, and one for somebody else.
reply() {
    mkdir -p "$replies/Backend"
    local value="[{\\\\\"playfabID\\\\\":\\\\\"$id\\\\\",\\\\\"replyMessage\\\\\":\\\\\"Thanks, fixed in the next update!\\\\\",\\\\\"giftCoinValue\\\\\":$1,\\\\\"replyNumber\\\\\":$2},{\\\\\"playfabID\\\\\":\\\\\"SOMEBODYELSE\\\\\",\\\\\"replyMessage\\\\\":\\\\\"Not yours\\\\\",\\\\\"giftCoinValue\\\\\":9,\\\\\"replyNumber\\\\\":1}]"
    sed "s|{\"key\": \"FeedbackReply\", \"value\": \"\[\]\"}|{\"key\": \"FeedbackReply\", \"value\": \"$value\"}|" \
        "$here/../../resources/Backend/Seed.json" >"$replies/Backend/Seed.json"
    grep -q "$id" "$replies/Backend/Seed.json"
}

reply 250 1
run "$1" <<END
resources $replies
$start
set Coin 1000
until "Thanks, fixed in the next update!" 40
until "250"
tap FeedbackDone
wait 1
expect Coin 1250
expect ${id}1 1
until PlayButton
END

# Read on this device: a restart shows it no more.
out=$(run "$1" <<END
resources $replies
$start
until PlayButton 40
wait 3
screen
END
)
if grep -q "Thanks, fixed" <<<"$out"; then exit 1; fi

# A new number is a new reply, here without a gift.
reply 0 2
run "$1" <<END
resources $replies
$start
set Coin 1000
until "Thanks, fixed in the next update!" 40
until "DONE"
tap FeedbackDone
wait 1
expect Coin 1000
expect ${id}2 1
END
