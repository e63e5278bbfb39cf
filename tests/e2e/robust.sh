#!/usr/bin/env bash
# How the programs end and wait when things around them fail: a display platform that cannot start,
# a running copy that is busy or stopped while many starts come, signals asking the guide to end, a
# Stop clicked during a slow calibration pass, a driver whose count call throws, and an X server
# that goes away under a running guide and the demo.
# usage: robust.sh <setup-guide binary> <calibration-demo binary> <fake driver directory> <output dir>
set -euo pipefail
program=$1
demo=$2
driver=$3
out=$4
mkdir -p "$out"

# A platform that cannot start ends with one line naming it, and status 1 (not an abort).
runtime=$(mktemp -d)
for platform in bogus wayland linuxfb; do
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
# X11 chosen without a display: the line names what is missing.
for binary in "$program" "$demo"; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime \
        timeout 20 "$binary" >"$out/robust-platform.out" 2>"$out/robust-platform.err" || status=$?
    name=$(basename "$binary")
    [ "$status" -eq 1 ] && [ "$(wc -l <"$out/robust-platform.err")" -eq 1 ] \
        && grep -q "^$name: No display: DISPLAY is not set" "$out/robust-platform.err" \
        || { echo "e2e: $name with platform xcb and no DISPLAY ended with status $status:"; cat "$out/robust-platform.err"; exit 1; }
done
# A DISPLAY where no X server answers (no socket for it): one line naming it, status 1.
dead=:$((4000 + RANDOM % 1000))
while [ -e "/tmp/.X11-unix/X${dead#:}" ]; do dead=:$((${dead#:} + 1)); done
for binary in "$program" "$demo"; do
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$dead XDG_RUNTIME_DIR=$runtime \
        timeout 20 "$binary" >"$out/robust-platform.out" 2>"$out/robust-platform.err" || status=$?
    name=$(basename "$binary")
    [ "$status" -eq 1 ] && [ "$(wc -l <"$out/robust-platform.err")" -eq 1 ] \
        && grep -q "^$name: Cannot open display $dead: no X server answers there" "$out/robust-platform.err" \
        || { echo "e2e: $name with DISPLAY=$dead ended with status $status:"; cat "$out/robust-platform.err"; exit 1; }
done
rm -rf "$runtime"

. "$(dirname "$0")/session.sh"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
pids=()
trap 'kill -CONT "${pids[@]}" 2>/dev/null || true; kill "${pids[@]}" 2>/dev/null || true; kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT

main_windows() { xdotool search --onlyvisible --name '^Setup$' 2>/dev/null | wc -l; }
# Waits until none of the processes given runs, or fails after the seconds given; meanwhile never
# more than two main windows may show.
wait_ended() { # seconds what pids...
    local seconds=$1 deadline=$((SECONDS + $1)) what=$2 p running
    shift 2
    while :; do
        running=0
        for p; do kill -0 "$p" 2>/dev/null && running=$((running + 1)); done
        [ "$running" -eq 0 ] && return 0
        [ "$(main_windows)" -le 2 ] || fail "$what: $(main_windows) main windows while $running starts ran"
        [ $SECONDS -lt $deadline ] || fail "$what: $running starts still ran after $seconds s"
        sleep 0.2
    done
}
# Pending connections on the listening socket at path (its queue holds the backlog and one more).
queued() { ss -xlH src "$1" 2>/dev/null | awk '{print $3; exit}'; }

# The running copy busy for 0.7 s (stopped, then continued) from the moment 20 starts have filled
# its queue: every start brings it to the front and ends with status 0; one main window.
"$program" 2>"$out/robust-first.err" &
first=$!
pids+=("$first")
find_shown 20 --name '^Setup$' >/dev/null || fail "the guide did not start"
socket=$(ls "$XDG_RUNTIME_DIR"/*.socket)
kill -STOP "$first"
later=()
for i in $(seq 20); do
    "$program" 2>"$out/robust-busy-$i.err" &
    later+=($!)
    pids+=($!)
done
for _ in $(seq 200); do
    [ "$(queued "$socket")" -ge 9 ] && break
    sleep 0.1
done
[ "$(queued "$socket")" -ge 9 ] || fail "20 starts did not fill the busy guide's queue ($(queued "$socket") waiting)"
sleep 0.7
kill -CONT "$first"
wait_ended 30 "a burst while the guide was busy" "${later[@]}"
for i in $(seq 20); do
    status=0
    wait "${later[$((i - 1))]}" || status=$?
    [ "$status" -eq 0 ] && [ ! -s "$out/robust-busy-$i.err" ] \
        || fail "start $i while the guide was busy ended with status $status: $(cat "$out/robust-busy-$i.err")"
done
[ "$(main_windows)" -eq 1 ] || fail "a burst while the guide was busy left $(main_windows) main windows"

# The running copy stopped (kill -STOP, Ctrl+Z) and 100 starts: one says so in one line and runs in
# its place, every other brings that one to the front; all within a bounded time.
kill -STOP "$first"
later=()
for i in $(seq 100); do
    "$program" 2>"$out/robust-stopped-$i.err" &
    later+=($!)
    pids+=($!)
done
took=$SECONDS
began=$(date +%s%N)
replacement=
while [ $((SECONDS - took)) -lt 60 ]; do
    running=()
    for p in "${later[@]}"; do kill -0 "$p" 2>/dev/null && running+=("$p"); done
    [ "$(main_windows)" -le 2 ] || fail "100 starts beside a stopped guide: $(main_windows) main windows"
    if [ ${#running[@]} -eq 1 ] && xdotool search --onlyvisible --pid "${running[0]}" --name '^Setup$' >/dev/null 2>&1; then
        replacement=${running[0]}
        break
    fi
    sleep 0.2
done
[ -n "$replacement" ] || fail "100 starts beside a stopped guide: ${#running[@]} still ran after 60 s"
echo "robust: 100 starts beside a stopped guide settled in $((($(date +%s%N) - began) / 1000000)) ms"
said=0
for i in $(seq 100); do
    pid=${later[$((i - 1))]}
    err=$out/robust-stopped-$i.err
    if [ "$pid" = "$replacement" ]; then
        grep -v '^QStandardPaths' "$err" >"$err.lines" || true
        [ "$(wc -l <"$err.lines")" -eq 1 ] && grep -q "^setup-guide: the running copy .* does not answer; starting another copy$" "$err.lines" \
            || fail "the start that ran in the stopped guide's place said: $(cat "$err")"
        continue
    fi
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] && [ ! -s "$err" ] || fail "start $i beside the stopped guide ended with status $status: $(cat "$err")"
done
[ "$(main_windows)" -eq 2 ] || fail "beside the stopped guide $(main_windows) main windows, not its own and one more"

# That copy stopped too: a start says so in one line, status 1, and runs nothing.
kill -STOP "$replacement"
status=0
timeout 20 "$program" 2>"$out/robust-refused.err" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$out/robust-refused.err")" -eq 1 ] \
    && grep -q "^setup-guide: neither the running copy .* nor the copy started in its place answers; not starting another" "$out/robust-refused.err" \
    || fail "a start beside two stopped guides ended with status $status: $(cat "$out/robust-refused.err")"
kill -CONT "$first" "$replacement"

# Asked to end by a signal, a guide ends as File > Exit does: status 0, its socket removed. (A
# background job starts with SIGINT ignored, which the guide keeps: it is given its default here.)
for guide in "$first" "$replacement"; do
    kill -TERM "$guide"
    status=0
    wait "$guide" || status=$?
    [ "$status" -eq 0 ] || fail "a guide ended with status $status on SIGTERM"
done
for signal in INT HUP; do
    wait_closed '^Setup$' "a guide's window stayed after its signal"
    ! ls "$XDG_RUNTIME_DIR"/*.socket >/dev/null 2>&1 || fail "a guide ended by a signal left its socket: $(ls "$XDG_RUNTIME_DIR")"
    env --default-signal=INT "$program" 2>"$out/robust-signal.err" &
    guide=$!
    pids+=("$guide")
    find_shown 20 --pid "$guide" --name '^Setup$' >/dev/null || fail "the guide did not start (SIG$signal)"
    kill -"$signal" "$guide"
    status=0
    wait "$guide" || status=$?
    [ "$status" -eq 0 ] || fail "the guide ended with status $status on SIG$signal: $(cat "$out/robust-signal.err")"
done
wait_closed '^Setup$' "the guide's window stayed after SIGHUP"
! ls "$XDG_RUNTIME_DIR"/*.socket >/dev/null 2>&1 || fail "the guide ended by SIGHUP left its socket"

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
