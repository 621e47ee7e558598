# Kills the league with SIGKILL at seeded moments of a flow, and checks what the next start holds against what a whole
# run held between its steps: a price and what it bought together or neither, nothing paid twice. The next start then
# mirrors the save, so a reinstall that takes the cloud's copy must find the same.
#
# Sourced by a scenario, which then calls `flow` once for each of its flows:
#   flow NAME SEED 'KEY KEY ... [| LOCAL KEY ...]' <<'END'
#   set-up commands (before the first frame) and the way to the menu
#   ---
#   the way to the flow's screen
#   ---
#   a step
#   ---
#   the next step ...
#   END
# A flow whose first step pays starts with a wait, so that some kills come before it.
# Keys after a "|" are this device's own, which a reinstall does not bring back.
# FLOW=NAME in the environment runs that flow alone.
# Each step is killed three times: within its first 15 milliseconds, a few frames, within its first 100, and at a
# seeded moment of its first two seconds of game time.

playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

run() { "$playtest" --front-end league --seed 1 --profile "$1" -; }

# report KEY...: the commands that print the keys, and the reading of their answers as one line.
report() { printf 'print %s\n' "$@"; }
# holdings KEY...: the answers to `report`, a line for each.
holdings() {
    local keys=("${@//\*/\\*}")
    grep -E "^($(IFS='|' && echo "${keys[*]}"))=" | paste -d ' ' $(printf -- '- %.0s' "$@")
}

# start PROFILE: runs the game on the commands written to descriptor 3; its output comes from 4.
start() {
    rm -f "$folder"/{in,out}
    mkfifo "$folder"/{in,out}
    "$playtest" --front-end league --seed 1 --profile "$1" - <"$folder/in" >"$folder/out" 2>"$folder/err" &
    game=$!
    exec 3>"$folder/in" 4<"$folder/out"
}

kill_within() {
    sleep "$((RANDOM % $1))e-3"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    exec 3>&- 4<&-
}

fail() {
    echo "$name: $*"
    exit 1
}

flow() {
    name=$1
    RANDOM=$2
    if [[ -n ${FLOW:-} && $name != "$FLOW" ]]; then
        cat >/dev/null
        return
    fi
    local keys shared text parts=() setup way part possible found mirrored cloud step moment
    read -ra keys <<<"${3/|/}"
    read -ra shared <<<"${3%%|*}"
    text=$(cat)
    # Splits the text at its "---" lines.
    while IFS= read -r -d $'\x1e' part; do parts+=("$part"); done < <(sed 's/^---$/\x1e/' <<<"$text" && printf '\x1e')
    setup=${parts[0]}
    way=${parts[1]}
    local steps=("${parts[@]:2}")

    rm -rf "$folder/start" "$folder/whole"
    run "$folder/start" <<<"$setup"$'\nwait 1' >/dev/null || fail "the set-up did not reach the menu"
    cp -r "$folder/start" "$folder/whole"
    possible=$( (
        report "${keys[@]}"
        echo "$way"
        report "${keys[@]}"
        for step in "${steps[@]}"; do
            echo "$step"
            report "${keys[@]}"
        done
    ) | run "$folder/whole" | holdings "${keys[@]}")
    (($(sort -u <<<"$possible" | wc -l) > 1)) || fail "a whole run changed nothing:"$'\n'"$possible"

    local seen=()
    for ((step = 0; step < ${#steps[@]}; ++step)); do
        for moment in 15 100 game; do
            rm -rf "$folder/cut"
            cp -r "$folder/start" "$folder/cut"
            start "$folder/cut"
            if [[ $moment == game ]]; then
                # However busy the machine, this kill comes at its seeded moment of the game's own time.
                printf '%s\n' "$way" "${steps[@]:0:step}" "$(printf 'die %d.%02d' $((RANDOM % 2)) $((RANDOM % 100)))" \
                    "${steps[@]:step:2}" 'wait 5' >&3
                exec 3>&-
                local status=0
                # Quietly: the shell would tell of the kill.
                {
                    cat <&4 >/dev/null
                    wait "$game" || status=$?
                } 2>/dev/null
                exec 4<&-
                ((status == 128 + 9)) || fail "step $step was not reached: $(tail -n 3 "$folder/err")"
            else
                printf '%s\n' "$way" "${steps[@]:0:step}" 'print KillMoment' >&3
                local line=
                while [[ $line != KillMoment=* ]]; do
                    read -r line <&4 || fail "step $step was not reached: $(tail -n 3 "$folder/err")"
                done
                # The game waits for its next command, so the step's moments count from here, however late this
                # shell woke to the mark.
                printf '%s\n' "${steps[@]:step:2}" >&3
                kill_within "$moment"
            fi

            found=$( (
                # The menu's home tab, whatever notice covers it, comes after the start-up's transfers.
                echo $'until "HOME" 40\nwait 2'
                report "${keys[@]}"
            ) | run "$folder/cut" | holdings "${keys[@]}") || fail "the start after a kill in step $step failed"
            [[ $'\n'$possible$'\n' == *$'\n'"$found"$'\n'* ]] ||
                fail "killed in step $step, the game held what it never had together:"$'\n'"$found"$'\n'"only:"$'\n'"$possible"
            seen+=("$found")

            # A reinstall finds the cloud's copy, which that start has mirrored.
            mirrored=$(report "${shared[@]}" | run "$folder/cut" | holdings "${shared[@]}")
            rm -f "$folder/cut"/save*.db*
            cloud=$( (
                echo $'until DownloadButton 40\ntap DownloadButton\nuntil FrameRateDone 40'
                report "${shared[@]}"
            ) | run "$folder/cut" | holdings "${shared[@]}") || fail "the reinstall after a kill in step $step failed"
            [[ $cloud == "$mirrored" ]] ||
                fail "killed in step $step, the cloud and the save differ:"$'\n'"cloud $cloud"$'\n'"saved $mirrored"
        done
    done
    (($(printf '%s\n' "${seen[@]}" | sort -u | wc -l) > 1)) || fail "every kill found the same: ${seen[0]}"
    echo "$name: $(printf '%s\n' "${seen[@]}" | sort -u | wc -l) different holdings after ${#seen[@]} kills"
}
