#!/usr/bin/env bash
# What a screen-reader user hears on the popup's main path, through the real display: keys typed
# with xdotool, the AT-SPI events Orca acts on recorded by a pyatspi listener, checked in order for
# Port Termination and Baud Multiplier.
# usage: heard.sh <setup-guide binary> <output dir> [window manager: openbox (default), metacity, xfwm4]
set -euo pipefail
program=$1
out=$2
export E2E_WM=${3:-${E2E_WM:-openbox}}
out=$out/$E2E_WM

if [ -z "${HEARD_E2E_INNER:-}" ]; then
    command -v dbus-run-session >/dev/null && /usr/bin/python3 -c "import pyatspi" 2>/dev/null \
        && [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "e2e: dbus-run-session, pyatspi and at-spi are needed"; exit 1; }
    # A private session bus with its own accessibility bus, so nothing of the desktop is touched.
    export HEARD_E2E_INNER=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    exec dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        sleep 1
        exec bash "$0" "$@"' "$0" "$program" "$2" "$E2E_WM"
fi

. "$(dirname "$0")/session.sh"

events=$out/heard.txt
/usr/bin/python3 "$(dirname "$0")/heard.py" "$events" &
listener=$!
trap 'kill $listener 2>/dev/null || true; kill ${app:-} 2>/dev/null || true; kill $xvfb 2>/dev/null || true; kill $wm 2>/dev/null || true' EXIT

active() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
wait_active() { # name message
    for _ in $(seq 60); do [ "$(active)" = "$1" ] && return 0; sleep 0.1; done
    fail "$2 (active: $(active))"
}
# Types keys, then waits until the events have come in; $heard is what was heard meanwhile.
step() { # keys...
    local before
    before=$(wc -l <"$events")
    for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.15; done
    sleep 0.4
    heard=$(tail -n +$((before + 1)) "$events")
    printf '== %s\n%s\n' "$*" "$heard" >>"$out/steps.txt"
}
# The last focus the step brought: role|name|value.
last_focus() { grep '^focus:' <<<"$heard" | tail -1 | awk -F'|' '{print $2"|"$3"|"$5}'; }
expect_focus() { # role|name|value message [only]
    [ "$(last_focus)" = "$1" ] || fail "$2: heard focus '$(last_focus)', wanted '$1' (see $out/steps.txt)"
    [ "${3:-}" = only ] || return 0
    # Nothing else was given the focus on the way, such as the panel around a jumper.
    local others
    others=$(grep '^object:state-changed:focused|.*|1|' <<<"$heard" | awk -F'|' '{print $2"|"$3}' | grep -vxF "${1%|*}" || true)
    [ -z "$others" ] || fail "$2: the focus also went to: $others"
}
tree() { /usr/bin/python3 "$(dirname "$0")/tree_value.py" "$1"; }
expect_value() { # setting value message
    tree "$1" | grep -qxF "list $1: $2" || fail "$3: the list reads '$(tree "$1" | grep '^list' || true)', wanted '$2'"
}
expect_no_jumper_change() { # message
    ! grep -q '^object:state-changed:checked|\(check box\|radio button\)|' <<<"$heard" || fail "$1: a jumper changed: $heard"
}
expect_released() { # setting message
    ! tree "$1" | grep -q ': \(pressed\|checked\)$' || fail "$2: $(tree "$1" | grep ': \(pressed\|checked\)$' | head -3)"
    ! grep -q '^object:state-changed:checked|push button|.*|1|' <<<"$heard" || fail "$2: a circle was heard checked"
}

: >"$out/steps.txt"
start_guide
wait_active "Instructions for Settings utility" "the help window did not take the focus"
sleep 0.5
# Escape is Start: the tour opens Baud Multiplier; Escape there is Done.
step Escape
wait_active "Baud Multiplier" "the tour's popup did not take the focus"
expect_focus "combo box|Baud Multiplier|X1" "the tour's popup"
step Escape
wait_closed '^Baud Multiplier$' "Escape did not close the Baud Multiplier popup"
wait_active "Setup" "the main window did not get the focus back"

# Port Termination: to the first termination circle, Enter.
step Tab Right
expect_focus "push button|Port Termination, A1|" "the circle under the focus ring"
step Return
wait_active "Port Termination" "Enter did not open Port Termination"
expect_focus "combo box|Port Termination|Terminate Neither" "Enter on a termination circle" only
step Tab
expect_focus "check box|LDxO jumper, open|" "Tab from the option list" only
step space
# The state is told before the new name, while the jumper is still the focus: the listener may
# still read the name it had.
grep -qx 'object:state-changed:checked|check box|LDxO jumper, \(open\|closed\)|1|' <<<"$heard" \
    || fail "Space on LDxO: not heard checked (see $out/steps.txt)"
expect_value "Port Termination" "Terminate Tx" "Space on LDxO"
step shift+Tab
expect_focus "combo box|Port Termination|Terminate Tx" "Shift+Tab back to the list" only
step Down
expect_value "Port Termination" "Terminate Rx" "Down in the list"
step Return
expect_value "Port Termination" "Terminate Rx" "Enter in the list"
expect_no_jumper_change "Enter in the list"
step Escape
wait_closed '^Port Termination$' "Escape did not close Port Termination"
expect_released "Port Termination" "Escape in Port Termination"

# Baud Multiplier: back to the first circle, Enter.
wait_active "Setup" "the main window did not get the focus back after Port Termination"
step Left
step Return
wait_active "Baud Multiplier" "Enter did not open Baud Multiplier"
expect_focus "combo box|Baud Multiplier|X1" "Enter on the Baud Multiplier circle" only
step Tab
expect_focus "radio button|COMx jumper, shunt on upper pair|" "Tab from the option list" only
step space
expect_value "Baud Multiplier" "X8" "Space on COMx"
step shift+Tab
expect_focus "combo box|Baud Multiplier|X8" "Shift+Tab back to the list" only
step Up
expect_value "Baud Multiplier" "X1" "Up in the list"
step Return
expect_value "Baud Multiplier" "X1" "Enter in the list"
expect_no_jumper_change "Enter in the list"
step Escape
wait_closed '^Baud Multiplier$' "Escape did not close Baud Multiplier"
expect_released "Baud Multiplier" "Escape in Baud Multiplier"

# The desktop's keys: F1 shows the help window, Ctrl+Q ends the guide.
wait_active "Setup" "the main window did not get the focus back after Baud Multiplier"
step F1
wait_active "Instructions for Settings utility" "F1 did not open the help window"
step ctrl+q
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "Ctrl+Q did not end the guide"

echo "heard e2e ($E2E_WM): passed"
