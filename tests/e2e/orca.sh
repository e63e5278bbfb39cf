#!/usr/bin/env bash
# What Orca says on the popup's main path, through the real display: Debian's orca runs on the
# scenario's own session and accessibility bus with its speech going to its debug file (no speech
# server), keys are typed with xdotool, and Orca's "SPEECH OUTPUT" lines are placed on the steps by
# their timestamps. Port Termination (Tab to a circle, Enter, Tab to LDxO, Space, Shift+Tab, Down,
# Escape) and Baud Multiplier (Enter on the clock circle, Tab to COMx, Space).
# usage: orca.sh <setup-guide binary> <output dir> [window manager: openbox (default), metacity]
set -euo pipefail
program=$1
out=$2
export E2E_WM=${3:-${E2E_WM:-openbox}}
out=$out/$E2E_WM

if [ -z "${ORCA_E2E_INNER:-}" ]; then
    for tool in orca dbus-run-session dbus-send; do
        command -v $tool >/dev/null || { echo "e2e: $tool is missing"; exit 1; }
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "e2e: at-spi-bus-launcher is missing"; exit 1; }
    export ORCA_E2E_INNER=1
    exec dbus-run-session -- bash "$0" "$program" "$2" "$E2E_WM"
fi

. "$(dirname "$0")/session.sh"

# Orca and the guide read nothing of the user's: settings in a private home, in memory; no speech
# server is started, so what Orca would speak goes only to its debug file.
rm -rf "$out/home" "$out/run"
export HOME=$out/home XDG_CONFIG_HOME=$out/home/.config XDG_DATA_HOME=$out/home/.local/share \
    XDG_CACHE_HOME=$out/home/.cache XDG_RUNTIME_DIR=$out/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory SPEECHD_CMD=/bin/false SPEECHD_ADDRESS=unix_socket:$out/run/no-speech
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

# The accessibility bus is started with the display known, so that Orca hears the keys.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
bus=$!
for _ in $(seq 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done
# With ORCA_E2E_MONITOR=1 the accessibility bus's traffic is kept too (a11y-bus.txt), to see what
# the program sent when Orca says something unexpected.
if [ -n "${ORCA_E2E_MONITOR:-}" ]; then
    address=$(dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress | sed -n 's/.*string "\(.*\)"/\1/p')
    dbus-monitor --address "$address" "type='signal'" >"$out/a11y-bus.txt" 2>&1 &
    monitor=$!
fi
log=$out/orca-debug.txt
orca --debug-file="$log" -u "$out/home/orca" >"$out/orca.txt" 2>&1 &
orca=$!
trap 'kill ${app:-} 2>/dev/null || true; kill $orca 2>/dev/null || true; kill ${monitor:-} 2>/dev/null || true; kill $bus 2>/dev/null || true; kill $xvfb 2>/dev/null || true; kill ${wm:-} 2>/dev/null || true' EXIT

# Orca is done with a step when it has used no processor time for half a second.
ticks() { awk '{print $14 + $15}' /proc/$orca/stat 2>/dev/null || echo gone; }
orca_idle() {
    local last now still=0
    last=$(ticks)
    for _ in $(seq 100); do
        sleep 0.1
        now=$(ticks)
        [ "$now" = gone ] && fail "Orca ended (see $out/orca.txt)"
        if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi
        [ $still -ge 5 ] && return 0
        last=$now
    done
}
orca_idle
steps=$out/steps.txt
: >"$steps"
mark() { echo "$(date +%H:%M:%S.%6N) $*" >>"$steps"; }
keys() { # step name, keys...
    mark "$1"
    shift
    for k in "$@"; do xdotool key --clearmodifiers "$k"; done
    orca_idle
}
active() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
wait_active() { # name message
    for _ in $(seq 60); do [ "$(active)" = "$1" ] && return 0; sleep 0.1; done
    fail "$2 (active: $(active))"
}

mark "start"
start_guide
wait_active "Instructions for Settings utility" "the help window did not take the focus"
orca_idle
keys "tour" Escape
wait_active "Baud Multiplier" "the tour's popup did not take the focus"
orca_idle
keys "done" Escape
wait_active "Setup" "the main window did not get the focus back"
orca_idle
keys "circle" Tab Right
keys "enter" Return
wait_active "Port Termination" "Enter did not open Port Termination"
orca_idle
keys "tab to LDxO" Tab
keys "space on LDxO" space
keys "back to the list" shift+Tab
keys "down" Down
keys "escape" Escape
wait_active "Setup" "Escape did not close Port Termination"
orca_idle
keys "clock circle" Left
keys "enter on the clock" Return
wait_active "Baud Multiplier" "Enter did not open Baud Multiplier"
orca_idle
keys "tab to COMx" Tab
keys "space on COMx" space
mark "end"
kill $app
# Orca writes the rest of its log as it ends.
kill $orca
for _ in $(seq 50); do kill -0 $orca 2>/dev/null || break; sleep 0.1; done

python3 "$(dirname "$0")/orca_said.py" "$log" "$steps" >"$out/said.txt"
said() { awk -v s="== $1" '$0 == s {on = 1; next} /^== / {on = 0} on' "$out/said.txt"; }
check() { # step mode(has|lacks|once) text message
    local text count ok=1
    text=$(said "$1")
    count=$(grep -cF -- "$3" <<<"$text" || true)
    case $2 in
    has) [ "$count" -ge 1 ] || ok=0 ;;
    lacks) [ "$count" -eq 0 ] || ok=0 ;;
    once) [ "$count" -eq 1 ] || ok=0 ;;
    esac
    [ $ok = 1 ] && return 0
    fail "$1: $4; Orca said: $(tr '\n' '|' <<<"$text") (see $out/said.txt)"
}

check "start" has "Instructions for Settings utility dialog" "the help window is not announced"
check "start" has "Yellow circles" "the help window's text is not read"
check "tour" has "Baud Multiplier editable combo box" "the tour's popup is not announced"
check "circle" has "Port Termination, A1 push button" "the circle is not heard as a button"
check "circle" has "Opens the Port Termination window" "the circle does not say it opens a window"
check "circle" lacks "collapsed" "a circle is heard collapsed"
check "enter" has "Port Termination editable combo box" "Enter: the list is not heard"
check "enter" has "Terminate Neither" "Enter: the list's value is not heard"
check "tab to LDxO" has "LDxO check box not checked" "Tab: the jumper is not heard"
check "space on LDxO" has "checked" "Space: the jumper's new state is not heard"
check "space on LDxO" has "LDxO jumper, closed" "Space: the jumper's new name is not heard"
check "space on LDxO" has "Port Termination: Terminate Tx" "Space: the option the list now shows is not heard"
check "space on LDxO" lacks "locus: [text" "Space: Orca's focus went to the list's text field, which no longer has the focus"
check "back to the list" has "Port Termination editable combo box" "Shift+Tab: the list is not heard"
check "back to the list" once "Terminate Tx" "Shift+Tab: the value is not said once"
check "back to the list" lacks "selected" "Shift+Tab: a selection is heard"
check "down" has "Terminate Rx" "Down: the new option is not heard"
check "down" lacks "Text unselected" "Down: \"Text unselected\" is heard"
check "escape" lacks "Text unselected" "Escape: \"Text unselected\" is heard"
check "escape" has "Port Termination, A1 push button" "Escape: the circle is not heard again"
check "enter on the clock" has "Baud Multiplier editable combo box" "Enter: the clock's list is not heard"
check "enter on the clock" has "X1" "Enter: the clock's value is not heard"
check "tab to COMx" has "COMx" "Tab: the COMx jumper is not heard"
check "space on COMx" has "COMx jumper, shunt on lower pair" "Space: the pair the shunt is now on is not heard"
check "space on COMx" has "Baud Multiplier: X8" "Space: the option the list now shows is not heard"

# Nothing Orca was given to say anywhere on the path was a reference in place of a text.
grep -q "bad content sent to speak" "$log" && fail "Orca was sent something it cannot speak: $(grep -m1 "bad content" "$log")"
echo "orca e2e ($E2E_WM): passed"
