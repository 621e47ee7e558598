#!/bin/bash
# The game keeps what a new player's first stage draws, to compile those shaders while it starts: it must be what the
# first stage draws now, or the first launch takes seconds longer.
set -euo pipefail
export LC_ALL=C
playtest=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
kept=$root/resources/Shaders/FirstStage.draws
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --seed 1 --render --size 960x540 --describe-draws "$folder/drawn" "$root/bench/launch.play" >/dev/null
# shaders FILE: the shaders of its draws, with their defines.
shaders() {
    grep -v '^#' "$1" | cut -d '|' -f 1,2 | sort -u
}
# One launch meets only some of the kept variants of a few draws, but each of its draws is kept, and each kept shader
# is still drawn.
new=$(comm -13 <(grep -v '^#' "$kept" | sort) <(grep -v '^#' "$folder/drawn" | sort) | cut -c 1-160)
gone=$(comm -23 <(shaders "$kept") <(shaders "$folder/drawn"))
if [ -n "$new" ] || [ -n "$gone" ]; then
    [ -z "$new" ] || printf 'Drawn but not kept:\n%s\n' "$new" >&2
    [ -z "$gone" ] || printf 'Kept but no longer drawn:\n%s\n' "$gone" >&2
    echo "The first stage draws otherwise than $kept says. Write it again with tools/describe-first-stage." >&2
    exit 1
fi
