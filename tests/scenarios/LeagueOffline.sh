#!/bin/bash
# With the backend down the league's start shows its failure; a restart shows it again, and playing offline reaches
# the menu with the save kept on this device. With the backend back, the menu's sync button restarts into a menu that
# is signed in and mirrors again.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

cat "$(dirname "$0")/support/LeagueTutorialDone.play" - <<'END' | "$1" --front-end league --seed 1 --profile "$profile" -
service backend down
until RestartButton 5
tap RestartButton
until "LOADING..." 3
until RestartButton 8
tap PlayOfflineButton
tap BackButton
tap PlayOfflineButton
tap ContinueButton
until "NO CONNECTION TO THE SERVERS" 1
until "PLAYING OFFLINE..." 2
until FrameRateDone 10
expect isOverrideDatas 1
tap Fps60
tap FrameRateDone
until PlayButton
service backend up
tap SyncButton
tap SyncRestartButton
until "LOADING..." 3
until PlayButton 15
expect isOverrideDatas 0
END
