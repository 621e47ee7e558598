#!/bin/bash
# In the league menu, as a finger would: the settings keep each choice and offer swipes once the first opening is
# over, a blank message to the team warns and closes, a name with a space warns, one with tags shows as typed, and a
# flag from the chooser is the player's.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cat "$(dirname "$0")/support/LeagueTutorialDone.play" - <<'SCRIPT' | "$playtest" --front-end league --seed 1 --profile "$folder" -
until FrameRateDone 40
tap FrameRateDone
until PlayButton
expect IsFirstOpenGame No
tap SettingsButton
tap MusicOff
tap SoundOff
tap ShakeOff
tap SwipeOn
expect game_music_state 0
expect game_sound_state 0
expect is_Shake 0
expect is_Swipe 1
tap FeedbackButton
tap SendFeedback
until FeedbackWarning
wait 2.2
tap FeedbackButton
tap FeedbackField
type   The brakes squeal.  
tap SendFeedback
tap CloseSettings
until SettingsButton
tap ProfileBadgeButton
tap PlayerName
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type ab cde
key Return
until NameWarning
until "Player"
tap PlayerName
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type <b>x</b>
key Return
until "<b>x</b>"
tap ChangeFlag
tap FlagButton
expect FlagName ad
tap CloseFlags
until ProfileFlag
SCRIPT
