#!/usr/bin/env bash
# The guide at a device scale of 2 (QT_SCALE_FACTOR=2 on a 2560 x 2048 screen) draws at device
# resolution: the LDxO jumper is the two-pin rules on a 68 x 36 frame, pixel for pixel; its label and
# the photograph carry detail finer than a 1x picture enlarged (tests/e2e/scale_check.py).
# usage: scale.sh <setup-guide binary> <output dir> <assets dir>
set -euo pipefail
program=$1
out=$2
assets=$3
export E2E_SCREEN=2560x2048
. "$(dirname "$0")/session.sh"
export QT_SCALE_FACTOR=2

"$program" &
app=$!
window=$(find_shown 30 --all --pid "$app" --name '^Setup$') || fail "the main window did not appear"
help=$(find_shown 20 --all --pid "$app" --name '^Instructions for Settings utility$') \
    || fail "the help window did not open by itself"
close_window "$help" '^Instructions for Settings utility$'
sleep 0.5
import -window root "$out/scale-board.png"
geometry "$window"
read -r bx by < <(python3 "$(dirname "$0")/board_origin.py" "$out/scale-board.png" "$X" "$Y" "$W" "$H" 2) \
    || fail "the photograph was not found"

# Onto the first termination circle (157, 104, 27 x 33 on the photograph) and a click to pin its popup.
xdotool mousemove $((bx + 2 * (157 + 13))) $((by + 2 * (104 + 16)))
popup=$(find_shown 10 --all --pid "$app" --name '^Port Termination$') || fail "the Port Termination popup did not open"
xdotool click 1
sleep 0.5
import -window root "$out/scale-popup.png"
geometry "$popup"
python3 "$(dirname "$0")/scale_check.py" "$out/scale-popup.png" "$X" "$Y" "$W" "$H" \
    "$out/scale-board.png" "$bx" "$by" "$assets/card.jpg" "$assets/card@2x.jpg" \
    || fail "the drawings are not at device resolution"
kill $app
wait $app 2>/dev/null || true
echo "scale: passed"
