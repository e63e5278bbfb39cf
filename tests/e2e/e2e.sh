#!/usr/bin/env bash
# End to end: the real program in Xvfb with a window manager, checked from outside.
# usage: e2e.sh <setup-guide binary> <output dir>
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
for tool in Xvfb openbox xdotool import; do
    command -v $tool >/dev/null || { echo "e2e: $tool is missing"; exit 1; }
done

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true' EXIT
export DISPLAY=$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

fail() { echo "e2e: $*"; exit 1; }

"$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Setup$' | head -1) || fail "the main window did not appear"
# The help window opens by itself shortly after start.
help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Instructions for Settings utility$' | head -1) \
    || fail "the help window did not open by itself"
sleep 0.5
import -window root "$out/e2e-start.png"

# The main window fills the work area.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -ge 900 ] || fail "the main window is not maximised (width $WIDTH)"

# File > Exit ends the program with status 0 while other windows are open.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --window "$window" alt+f
sleep 0.3
xdotool key e
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then
    kill $app
    fail "File > Exit did not end the program"
fi
wait $app || fail "the program ended with status $?"
echo "e2e: passed"
