#!/usr/bin/env bash
# End to end: the real program in Xvfb with a window manager, checked from outside.
# usage: e2e.sh <setup-guide binary> <output dir>
set -euo pipefail
program=$1
out=$2
. "$(dirname "$0")/session.sh"

# The help window opens by itself shortly after start.
start_guide
sleep 0.5
import -window root "$out/e2e-start.png"

# The main window fills the work area.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -ge 900 ] || fail "the main window is not maximised (width $WIDTH)"
geometry "$window"
absx=$X
absy=$Y
# The photograph is centred by the window's outer size. These figures take the classic frame (4,
# 19) and menu bar (20); the real ones differ by a few pixels, well inside a circle.
boardx=$((absx + (WIDTH + 8 - 600) / 2))
boardy=$((absy + 20 + (HEIGHT + 27 - 451) / 2))

# Start in the help window runs the guided tour: the Baud Multiplier popup opens, pinned.
# A person clicks the button, centred near the bottom of the window.
geometry "$help"
xdotool mousemove $((X + W / 2)) $((Y + H - 22)) click 1
find_shown 10 --name '^Baud Multiplier$' >/dev/null \
    || fail "Start did not open the Baud Multiplier popup"
sleep 0.5
import -window root "$out/e2e-tour.png"

# Hovering a termination circle opens the shared Port Termination popup; leaving closes it.
xdotool mousemove $((boardx + 157 + 13)) $((boardy + 104 + 16))
find_shown 10 --name '^Port Termination$' >/dev/null \
    || fail "hovering a termination circle did not open its popup"
sleep 0.5
import -window root "$out/e2e-hover.png"
xdotool mousemove $((boardx + 560)) $((boardy + 20))
wait_closed '^Port Termination$' "leaving the circle did not close the popup"

# File > Exit ends the program with status 0 while other windows are open.
# A person clicks "File" on the menu bar, then chooses "Exit" with its accelerator.
xdotool mousemove $((absx + 20)) $((absy + 10)) click 1
sleep 0.5
xdotool key e
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then
    kill $app
    fail "File > Exit did not end the program"
fi
wait $app || fail "the program ended with status $?"
echo "e2e: passed"
