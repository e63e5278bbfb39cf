#!/usr/bin/env bash
# The program as a desktop sees it: it answers --help and --version without a display, every
# window carries its class and icon, and a second start brings the running guide's main window to
# the front, also after the first copy was killed and left its lock file and socket behind.
# usage: identity.sh <setup-guide binary> <output dir>
set -euo pipefail
program=$1
out=$2

# The command line is answered before any display is opened.
for question in --help -h --version -v; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$question" >/dev/null \
        || { echo "e2e: $question ended with status $? without a display"; exit 1; }
done
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$program" -platform offscreen 2>/dev/null || status=$?
[ "$status" -eq 2 ] || { echo "e2e: a toolkit option ended with status $status, not 2"; exit 1; }

. "$(dirname "$0")/session.sh"
# The lock and the socket go to a runtime directory of this run's own (short: socket paths are).
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT

start_first() {
    "$program" 2>>"$out/identity-first.err" &
    first=$!
    pids+=("$first")
    window=$(find_shown 20 --all --pid "$first" --name '^Setup$') \
        || fail "the main window did not appear"
    help=$(find_shown 10 --all --pid "$first" --name '^Instructions for Settings utility$') \
        || fail "the help window did not open by itself"
    # The help window asks to be activated when the guide sees it mapped, which on a busy machine
    # comes after xdotool sees it: a later start is a person's next step once it is in front.
    wait_active "$help" "the help window did not come to the front at start"
}

# A later start ends at once with status 0, and only the first copy's main window shows.
second_start() { # what
    local status=0
    timeout 10 "$program" 2>"$out/identity-second.err" || status=$?
    [ "$status" -eq 0 ] || fail "the second start $1 ended with status $status: $(cat "$out/identity-second.err")"
    # Raises come at most one per half second, so the window may take that long to come back.
    local count=0
    for _ in $(seq 30); do
        count=$( (xdotool search --onlyvisible --name '^Setup$' 2>/dev/null || true) | wc -l)
        [ "$count" -eq 1 ] && break
        sleep 0.1
    done
    [ "$count" -eq 1 ] || fail "the second start $1 left $count main windows"
}

wait_active() { # window what
    for _ in $(seq 60); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2"
}

ensure_window_manager
start_first

# Every window carries the program's class (which the desktop entry names) and its icon.
for w in $(xdotool search --onlyvisible --all --pid "$first" --name .); do
    name=$(xdotool getwindowname "$w")
    class=$(xprop -id "$w" WM_CLASS)
    [[ $class == *'"setup-guide", "setup-guide"'* ]] || fail "$name: $class"
    icon=$(xprop -id "$w" _NET_WM_ICON)
    [[ $icon == *'Icon (16 x 16)'* ]] || fail "$name carries no 16-pixel icon"
done

# Another program is in front; a second start brings the guide back.
xmessage -name other "another program" 2>/dev/null &
pids+=($!)
ensure_window_manager
other=$(find_shown 10 --name '^other$') || fail "xmessage did not appear"
# As a person clicking it would, until it is in front: the window manager need not focus a new
# window by itself, and the guide's own windows may still be settling.
for _ in $(seq 25); do
    xdotool windowactivate "$other" 2>/dev/null || true
    sleep 0.2
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$other" ] && break
done
wait_active "$other" "the other program did not become active"
second_start "over another program"
wait_active "$window" "a second start did not activate the running guide's main window"
import -window root "$out/identity-second-start.png"

# Minimised, the main window comes back.
xdotool windowminimize "$window"
for _ in $(seq 30); do [[ $(xprop -id "$window" WM_STATE) == *Iconic* ]] && break; sleep 0.1; done
second_start "while minimised"
wait_active "$window" "a second start did not restore the minimised main window"
[[ $(xprop -id "$window" WM_STATE) == *'window state: Normal'* ]] || fail "the main window is still minimised"

# A killed copy leaves its lock file and socket; the next start runs on its own and later starts
# reach it.
kill -9 "$first"
wait "$first" 2>/dev/null || true
wait_closed '^Setup$' "the killed guide's window stayed"
ls "$XDG_RUNTIME_DIR"/*.socket >/dev/null 2>&1 || fail "the killed copy left no socket, so nothing stale was tried"
start_first
second_start "after a crash"
wait_active "$window" "a second start after a crash did not activate the new guide"

# On purpose, a second copy opens beside the first.
SETUP_GUIDE_NEW_INSTANCE=1 "$program" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name '^Setup$' | wc -l)" -eq 2 ] && break
    sleep 0.2
done
[ "$(xdotool search --onlyvisible --name '^Setup$' | wc -l)" -eq 2 ] || fail "SETUP_GUIDE_NEW_INSTANCE=1 did not open a second copy"
echo "e2e identity: passed"
