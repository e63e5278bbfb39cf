#!/usr/bin/env bash
# How the programs end and wait when things around them fail: a display platform that cannot start,
# a running copy that is stopped, a Stop clicked during a slow calibration pass, a driver whose
# count call throws, and an X server that goes away under a running guide and the demo.
# usage: robust.sh <setup-guide binary> <calibration-demo binary> <fake driver directory> <output dir>
set -euo pipefail
program=$1
demo=$2
driver=$3
out=$4
mkdir -p "$out"

# A platform that cannot start ends with one line naming it, and status 1 (not an abort).
runtime=$(mktemp -d)
for platform in bogus wayland; do
    for binary in "$program" "$demo"; do
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=$platform XDG_RUNTIME_DIR=$runtime \
            timeout 20 "$binary" >"$out/robust-platform.out" 2>"$out/robust-platform.err" || status=$?
        name=$(basename "$binary")
        [ "$status" -eq 1 ] || { echo "e2e: $name with platform $platform ended with status $status"; exit 1; }
        lines=$(wc -l <"$out/robust-platform.err")
        [ "$lines" -eq 1 ] && grep -q "^$name: the display platform \"$platform\" cannot start.*QT_QPA_PLATFORM" "$out/robust-platform.err" \
            || { echo "e2e: $name with platform $platform said:"; cat "$out/robust-platform.err"; exit 1; }
    done
done
rm -rf "$runtime"

. "$(dirname "$0")/session.sh"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
pids=()
trap 'kill -CONT "${pids[@]}" 2>/dev/null || true; kill "${pids[@]}" 2>/dev/null || true; kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT

# Every later start that finds the running copy stopped says so in one line within two seconds
# and starts on its own, however many come at once (the listen queue fills after a few).
"$program" 2>"$out/robust-first.err" &
first=$!
pids+=("$first")
find_shown 20 --name '^Instructions for Settings utility$' >/dev/null \
    || fail "the guide did not start"
kill -STOP "$first"
later=()
for i in $(seq 10); do
    "$program" 2>"$out/robust-later-$i.err" &
    later+=($!)
    pids+=($!)
done
sleep 2.5
for i in $(seq 10); do
    grep -q "^setup-guide: the running copy .* does not answer; starting another copy$" "$out/robust-later-$i.err" \
        || fail "later start $i did not say within 2.5 s that the stopped copy does not answer: $(cat "$out/robust-later-$i.err")"
done
kill "${later[@]}" 2>/dev/null || true
wait "${later[@]}" 2>/dev/null || true
kill -CONT "$first"
kill "$first"
wait "$first" 2>/dev/null || true
wait_closed '^Setup$' "the guide did not end"
rm -f "$XDG_RUNTIME_DIR"/*.socket

export LD_LIBRARY_PATH=$driver

# A driver whose count call throws: the error is shown, and the set-up goes on (help window,
# installed-cards window reading "No Card Found").
KORDRV_FAKE_COUNT_THROWS=1 "$demo" 2>"$out/robust-throw.err" &
throwing=$!
pids+=("$throwing")
box=""
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Calibration demo$' 2>/dev/null | while read -r w; do
        [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" -lt 500 ] && echo "$w"; done | head -1) || true
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no error box for the throwing driver"
sleep 0.3
import -window root "$out/robust-throw-box.png"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
find_shown 10 --name '^Instructions for Settings utility$' >/dev/null \
    || fail "after the driver's error the help window did not follow"
xdotool search --onlyvisible --name '^VELUM-4 Cards installed$' >/dev/null || fail "no installed-cards window after the driver's error"
sleep 0.3
import -window root "$out/robust-throw-after.png"
kill "$throwing"
wait "$throwing" 2>/dev/null || true
wait_closed '^Calibration demo$' "the demo did not end"

# Stop clicked during the first of some slow passes (300 ms a read, four channels) takes effect
# before the next pass: four reads, not eight.
reads=$out/robust-reads.log
rm -f "$reads"
KORDRV_FAKE_READ_MS=300 KORDRV_FAKE_READ_LOG=$reads "$demo" 2>"$out/robust-demo.err" &
calibrating=$!
pids+=("$calibrating")
help=$(find_shown 20 --name '^Instructions for Settings utility$') \
    || fail "the demo's help window did not open"
sleep 0.5
geometry "$help"
xdotool mousemove $((X + W / 2)) $((Y + H - 22)) click 1
popup=$(find_shown 10 --name '^UART Loopback$') \
    || fail "Start did not open the calibration popup"
sleep 0.5
geometry "$popup"
# Start, at the popup's top right; the same button reads Stop while a run is active.
xdotool mousemove $((X + 214)) $((Y + 20)) click 1
sleep 0.6
xdotool click 1
sleep 2.5
count=$(wc -l <"$reads")
[ "$count" -eq 4 ] || fail "Stop during the first pass left $count reads, not 4"

# The X server goes away under the demo and a guide: each ends with one line and status 1, and the
# guide's socket goes with it.
"$program" 2>"$out/robust-loss-guide.err" &
guide=$!
pids+=("$guide")
find_shown 20 --name '^Setup$' >/dev/null || fail "the guide did not start again"
ls "$XDG_RUNTIME_DIR"/*.socket >/dev/null 2>&1 || fail "the guide made no socket"
kill $xvfb
for which in guide calibrating; do
    status=0
    wait "${!which}" || status=$?
    err=$out/robust-loss-$which.err
    [ "$which" = calibrating ] && err=$out/robust-demo.err
    [ "$status" -eq 1 ] || { echo "e2e: the $which ended with status $status when its display went away:"; cat "$err"; exit 1; }
    grep -v '^QStandardPaths' "$err" >"$err.lines" || true
    [ "$(wc -l <"$err.lines")" -eq 1 ] && grep -q "the connection to the display $DISPLAY was lost" "$err.lines" \
        || { echo "e2e: the $which said when its display went away:"; cat "$err"; exit 1; }
done
if ls "$XDG_RUNTIME_DIR"/*.socket >/dev/null 2>&1; then
    echo "e2e: the guide left its socket behind"
    exit 1
fi
echo "e2e robust: passed"
