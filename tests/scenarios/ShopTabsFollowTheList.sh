#!/bin/bash
# The shop's tab bar follows the list. Dragged down through the whole list and back up, it lights the tab of each
# section as that section comes to the top, one tab at a time and in the list's order. A press on a tab jumps to its
# section, and a finger that catches the list during the jump stops it where it holds it.
set -euo pipefail
tabs=(OffersTab BoostersTab ResourcesTab CarPacksTab)
lit=Sprites/Kit/ButtonPrimary
steps=30

# Each step prints how the four tabs look, then what the screen shows.
step() {
    echo "$1"
    for tab in "${tabs[@]}"; do echo "looks $tab"; done
    echo screen
}

script() {
    cat <<'END'
set IsFirstOpenGame No
set isFramteRateMessageShow 1
until PlayButton 40
wait 5
tap ShopTab
wait 1
key Down
wait 0.3
key Down
wait 0.3
key Down
tap "MORE OFFERS"
until "BUNDLES" 3
tap OffersTab
wait 2.5
END
    step "wait 0"
    for ((i = 0; i < steps; ++i)); do step "drag up 0.4"; done
    for ((i = 0; i < steps; ++i)); do step "drag down 0.4"; done
    cat <<END
# A press jumps, and the next one jumps back.
tap CarPacksTab
looks CarPacksTab $lit 3
looks OffersTab ${lit/Primary/Secondary} 0
tap OffersTab
looks OffersTab $lit 3
# A finger catches the list half-way down.
tap CarPacksTab
wait 0.4
drag down 0.1
END
    step "wait 0"
    step "wait 3"
}

out=$(script | "$1" --front-end league --seed 1 - 2>&1) || {
    grep -v '^control\|^text' <<<"$out"
    echo "The shop's tabs could not be followed through its list"
    exit 1
}

# One word to a step: the index of the lit tab, followed by the headers in view, or "none"/"several" when not one tab is.
read -r -a seen < <(awk -v lit="$lit" '
    / looks / { n++; if ($3 == lit) { count++; tab = n - 1 } }
    /^text "INSTANT & PERFECT"/ { headers = headers "+boosters" }
    /^text "DIAMONDS"/ { headers = headers "+diamonds" }
    /^control|^frames=/ && n == 4 { printf "%s%s ", count == 1 ? tab : (count ? "several" : "none"), headers; n = 0; count = 0; headers = "" }
    END { print "" }
' <<<"$out")
[[ ${#seen[@]} -eq $((2 * steps + 3)) ]] || { echo "Expected $((2 * steps + 3)) steps, saw ${#seen[@]}: ${seen[*]}"; exit 1; }

fail() {
    echo "$1"
    echo "The lit tab at each step: ${seen[*]}"
    exit 1
}
[[ ${seen[0]%%+*} == 0 ]] || fail "The expanded shop did not light its first tab at the top"
previous=0
first=(0 -1 -1 -1)
for ((i = 1; i <= 2 * steps; ++i)); do
    tab=${seen[i]%%+*}
    [[ $tab =~ ^[0-3]$ ]] || fail "Not one tab was lit at step $i"
    if ((i <= steps)); then
        ((tab >= previous)) || fail "A tab above the one lit came back on the way down, at step $i"
        ((first[tab] >= 0)) || first[tab]=$i
    else
        ((tab <= previous)) || fail "A tab below the one lit came back on the way up, at step $i"
    fi
    previous=$tab
done
for tab in 1 2 3; do ((first[tab] > 0)) || fail "The ${tabs[tab]} never lit on the way down"; done
# A step moves the list by more than a header's height, so a section's header shows at the step that lights its tab
# or at the one before.
shown_near() { [[ ${seen[$1]} == *+$2* || ${seen[$1 - 1]} == *+$2* ]]; }
shown_near "${first[1]}" boosters || fail "The boosters' tab lit away from their section"
shown_near "${first[2]}" diamonds || fail "The gems' tab lit away from the diamonds"
((${seen[steps]%%+*} == 3)) || fail "The end of the list did not light the car packs' tab"
((${seen[2 * steps]%%+*} == 0)) || fail "Back at the top, the first tab was not lit"

caught=${seen[2 * steps + 1]%%+*} later=${seen[2 * steps + 2]%%+*}
[[ $caught == 1 || $caught == 2 ]] || fail "The caught jump was not held half-way down the list"
[[ $later == "$caught" ]] || fail "The jump went on after a finger caught the list"
