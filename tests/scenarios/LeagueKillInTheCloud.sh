#!/bin/bash
# Killed while the league's start-up moves the save to the cloud, brings the cloud's copy down on a reinstall, or
# overwrites the cloud's copy with a new device's: the game starts again with one whole copy, never a mix, and once
# that start is through, a reinstall finds the same in the cloud.
set -euo pipefail
source "$(dirname "$0")/support/LeagueKill.bash"
RANDOM=301

keys=(Coin Diamond Star streetRegime_1_regime_trophy RACECOUNT)
racer=$'set IsFirstOpenGame No\nset isFramteRateMessageShow 1\nset s_14carId s_14\nset s_14carCollected 1\nset RatePopupShowed 1\nset AndroidAppRated 1'

# holds PROFILE: the keys as the profile's save holds them, before the game has run a frame.
holds() { report "${keys[@]}" | run "$1" | holdings "${keys[@]}"; }
reinstall() { rm -f "$1"/save*.db*; }

# The cloud holds a player's copy at 120 trophies; this device is further on.
run "$folder/cloud" <<<"$racer"$'\nset Coin 1000\nset Diamond 10\nset Star 1\nset RACECOUNT 4\nset streetRegime_1_regime_trophy 120\nuntil "HOME" 40\nwait 2' >/dev/null
cloudCopy=$(holds "$folder/cloud")
cp -r "$folder/cloud" "$folder/ahead"
run "$folder/ahead" <<<$'set Coin 7000\nset Diamond 70\nset Star 7\nset RACECOUNT 9\nset streetRegime_1_regime_trophy 300' >/dev/null
ahead=$(holds "$folder/ahead")
# What a reinstall holds before its first frame, and while it asks which copy to keep.
blank=$(printf '%s=(unset) ' "${keys[@]}" | sed 's/ $//')
cp -r "$folder/cloud" "$folder/asking" && reinstall "$folder/asking"
run "$folder/asking" <<<'until DownloadButton 40' >/dev/null
fresh=$(holds "$folder/asking")

# kill_at PROFILE MARKER MILLISECONDS COMMANDS: starts the game, and kills it at a moment after the marker is shown.
kill_at() {
    start "$1"
    printf '%s\n' "until $2 40" 'print KillMoment' "$4" 'wait 30' >&3
    local line=
    while [[ $line != KillMoment=* ]]; do
        read -r line <&4 || fail "$2 never came: $(tail -n 3 "$folder/err")"
    done
    kill_within "$3"
}

# agree PROFILE: the cloud's copy that a reinstall brings down is what this device holds.
agree() {
    local held cloud
    held=$(holds "$1")
    reinstall "$1"
    cloud=$( (
        echo $'until DownloadButton 40\ntap DownloadButton\nuntil FrameRateDone 40'
        report "${keys[@]}"
    ) | run "$1" | holdings "${keys[@]}") || fail "the reinstall failed"
    [[ $cloud == "$held" ]] || fail "the cloud and the save differ:"$'\n'"cloud $cloud"$'\n'"saved $held"
}

name=upload
for round in 1 2 3 4; do
    rm -rf "$folder/cut" && cp -r "$folder/ahead" "$folder/cut"
    kill_at "$folder/cut" '"SIGNED IN"' 80 'wait 0'
    [[ $(holds "$folder/cut") == "$ahead" ]] || fail "round $round: the save changed: $(holds "$folder/cut")"
    run "$folder/cut" <<<$'until "HOME" 40\nwait 2' >/dev/null || fail "round $round: the next start failed"
    agree "$folder/cut"
done

name=download
for round in 1 2 3 4; do
    rm -rf "$folder/cut" && cp -r "$folder/cloud" "$folder/cut"
    reinstall "$folder/cut"
    kill_at "$folder/cut" DownloadButton 10 'tap DownloadButton'
    found=$(holds "$folder/cut")
    [[ $found == "$blank" || $found == "$fresh" || $found == "$cloudCopy" ]] ||
        fail "round $round: neither copy whole: $found"
    [[ $found == "$cloudCopy" ]] && echo "download $round: the cloud's copy" || echo "download $round: the old save"
    if [[ $found != "$cloudCopy" ]]; then
        run "$folder/cut" <<<$'until DownloadButton 40\ntap DownloadButton\nuntil "HOME" 40\nwait 2' >/dev/null
    else
        run "$folder/cut" <<<$'until "HOME" 40\nwait 2' >/dev/null
    fi || fail "round $round: the next start failed"
    [[ $(holds "$folder/cut") == "$cloudCopy" ]] || fail "round $round: the cloud's copy did not come down"
    agree "$folder/cut"
done

name=overwrite
for round in 1 2 3 4; do
    rm -rf "$folder/cut" && cp -r "$folder/cloud" "$folder/cut"
    reinstall "$folder/cut"
    kill_at "$folder/cut" OverwriteButton 120 'tap OverwriteButton'
    # A kill before the menu leaves the first opening to come, which asks again; a new player's save then goes on to
    # the first race, past the transfers.
    if [[ $(report IsFirstOpenGame | run "$folder/cut" | holdings IsFirstOpenGame) != IsFirstOpenGame=No ]]; then
        run "$folder/cut" <<<$'until OverwriteButton 40\ntap OverwriteButton\nwait 15' >/dev/null
    else
        run "$folder/cut" <<<$'until "HOME" 40\nwait 2' >/dev/null
    fi || fail "round $round: the next start failed"
    agree "$folder/cut"
done
echo "Each transfer killed four times, each start after it whole"
