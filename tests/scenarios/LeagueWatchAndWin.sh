#!/bin/bash
# Watch-and-win from its reminder, in the league's own menu: while the row waits for its day no slot can be claimed.
set -euo pipefail
out=$("$1" --seed 1 --front-end league "$(dirname "$0")/support/WatchAndWin.play")
grep -q '"NEW REWARDS IN"' <<<"$out" || { echo "The claimed row shows no countdown"; exit 1; }
! grep -q 'control WatchSlotClaim' <<<"$out" || { echo "A slot could be claimed while the row waited"; exit 1; }
