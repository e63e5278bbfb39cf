#!/usr/bin/env bash
# End to end with the keyboard only: the whole setup under Xvfb and openbox, driven by xdotool key.
# Where the AT-SPI tools are installed, the run also checks what a screen reader sees.
# usage: keyboard.sh <setup-guide binary> <output dir>
set -euo pipefail
program=$1
out=$2
atspi=0
if command -v dbus-run-session >/dev/null && /usr/bin/python3 -c "import pyatspi" 2>/dev/null \
    && [ -x /usr/libexec/at-spi-bus-launcher ]; then
    atspi=1
fi

if [ $atspi = 1 ] && [ -z "${KEYBOARD_E2E_INNER:-}" ]; then
    # A private session bus with its own accessibility bus, so nothing of the desktop is touched.
    export KEYBOARD_E2E_INNER=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    exec dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        sleep 1
        exec bash "$0" "$@"' "$0" "$program" "$out"
fi

. "$(dirname "$0")/session.sh"

# Types keys into the focused window, one at a time, as a person would.
keys() { for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.3; done; }
active() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
wait_active() { # name message
    for _ in $(seq 60); do [ "$(active)" = "$1" ] && return 0; sleep 0.1; done
    fail "$2 (active: $(active))"
}

run() {
    start_guide
    wait_active "Instructions for Settings utility" "the help window did not take the focus"
    sleep 0.5

    # Enter in the help text is the text's: the window stays and no tour starts.
    keys Tab Return
    sleep 0.5
    xdotool search --onlyvisible --name '^Baud Multiplier$' >/dev/null 2>&1 && fail "Enter in the help text started the tour"
    [ "$(active)" = "Instructions for Settings utility" ] || fail "Enter in the help text closed the help window"

    # Escape is Start: the tour opens Baud Multiplier, pinned; Escape there is Done.
    keys Escape
    find_shown 10 --name '^Baud Multiplier$' >/dev/null || fail "Escape in the help window did not start the tour"
    wait_active "Baud Multiplier" "the tour's popup did not take the focus"
    keys Escape
    wait_closed '^Baud Multiplier$' "Escape did not close the Baud Multiplier popup"
    wait_active "Setup" "the main window did not get the focus back"
    sleep 0.3
    import -window root "$out/keyboard-rest.png"

    # Tab to the board (Baud Multiplier circle), arrows to the termination circles, Enter pins.
    keys Tab Right
    sleep 0.3
    import -window root "$out/keyboard-focus.png"
    [ $atspi = 1 ] && dump "$out/atspi-board.txt"
    keys Return
    find_shown 10 --name '^Port Termination$' >/dev/null || fail "Enter did not open Port Termination"
    wait_active "Port Termination" "Port Termination did not take the focus"
    # The focus lands on the option list (the toolkit's focus: the tree says so); Tab reaches LDxO;
    # Space closes it.
    [ $atspi = 1 ] && { sleep 0.3; dump "$out/atspi-opened.txt"
        grep -qF "combo box 'Port Termination' focused" "$out/atspi-opened.txt" || fail "the option list does not have the focus"; }
    keys Tab space
    sleep 0.3
    import -window root "$out/keyboard-termination.png"
    [ $atspi = 1 ] && dump "$out/atspi-termination.txt"
    # The list is named by its setting; its value is the chosen option.
    [ $atspi = 1 ] && { /usr/bin/python3 "$(dirname "$0")/tree_value.py" "Port Termination" | grep -qxF "list Port Termination: Terminate Tx" \
        || fail "the option list does not read Terminate Tx"; }
    keys Escape
    wait_closed '^Port Termination$' "Escape did not close the Port Termination popup"
    wait_active "Setup" "the main window did not get the focus back after Port Termination"

    # With the focus ring on A1 the mouse opens the group's popup from B1 and closes it by leaving:
    # the other circles of the group are at rest again, A1 keeps its ring.
    geometry "$window"
    read -r boardx boardy < <(python3 "$(dirname "$0")/board_origin.py" "$out/keyboard-rest.png" "$X" "$Y" "$W" "$H") \
        || fail "the photograph was not found"
    circles=(A1:170:120 A2:215:120 B1:258:120 B2:301:120 C1:147:248 C2:188:245 D1:150:292 D2:194:288)
    lit=$(python3 "$(dirname "$0")/circles_at_rest.py" "$out/keyboard-rest.png" "$out/keyboard-focus.png" "$boardx" "$boardy" "${circles[@]}" | xargs)
    [ "$lit" = "A1 A2 B1 B2 C1 C2 D1 D2" ] || fail "the focus on A1 lit $lit, not the whole group"
    xdotool mousemove $((boardx + 258)) $((boardy + 120))
    find_shown 10 --name '^Port Termination$' >/dev/null || fail "hovering B1 did not open Port Termination"
    sleep 0.3
    xdotool mousemove $((boardx + 500)) $((boardy + 400))
    wait_closed '^Port Termination$' "leaving B1 did not close Port Termination"
    wait_active "Setup" "the main window is not active after the popup closed"
    sleep 0.5
    import -window root "$out/keyboard-hovered.png"
    lit=$(python3 "$(dirname "$0")/circles_at_rest.py" "$out/keyboard-rest.png" "$out/keyboard-hovered.png" "$boardx" "$boardy" "${circles[@]}" | xargs)
    [ "$lit" = A1 ] || fail "after the popup closed by the mouse, lit: '$lit', not A1 alone"

    # The same for Baud Multiplier: back to the first circle, Enter, Tab to COMx, Space makes X8.
    keys Left Return
    find_shown 10 --name '^Baud Multiplier$' >/dev/null || fail "Enter did not open Baud Multiplier"
    wait_active "Baud Multiplier" "Baud Multiplier did not take the focus"
    keys Tab space
    sleep 0.3
    import -window root "$out/keyboard-baud.png"
    [ $atspi = 1 ] && { dump "$out/atspi-baud.txt"
        /usr/bin/python3 "$(dirname "$0")/tree_value.py" "Baud Multiplier" | grep -qxF "list Baud Multiplier: X8" \
            || fail "the clock list does not read X8"; }
    keys Escape
    wait_closed '^Baud Multiplier$' "Escape did not close the Baud Multiplier popup"

    kill $app
    wait $app 2>/dev/null || true
}

# The accessibility tree as a screen reader gets it: role 'name' [states], indented by depth.
dump() { # file
    /usr/bin/python3 - "$1" <<'PY'
import sys, pyatspi
out = open(sys.argv[1], "w")
def walk(node, depth):
    if depth > 12:
        return
    try:
        states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates()
                        if s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKED, pyatspi.STATE_PRESSED,
                                 pyatspi.STATE_EXPANDED))
        out.write("%s%s '%s' %s\n" % ("  " * depth, node.getRoleName(), node.name, " ".join(states)))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)
    except Exception as e:
        out.write("%s(error %s)\n" % ("  " * depth, e))
desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is not None and app.name == "setup-guide":
        walk(app, 0)
PY
}


run
if [ $atspi = 1 ]; then
    board="$out/atspi-board.txt"
    for want in "dialog 'Instructions for Settings utility'" "heading 'VELUM-4 Series Settings Program'" \
        "image 'KORVEL VELUM-4 Series card'" "push button 'Baud Multiplier'" "push button 'Port Termination, A1' focused" \
        "push button 'Port Termination, D2'" "frame 'Setup'"; do
        grep -qF "$want" "$board" || fail "the accessibility tree lacks $want (see $board)"
    done
    for want in "check box 'LDxO jumper, closed' checked focused" "check box 'LDxI jumper, open'" "label 'LDxO'" \
        "dialog 'Port Termination'" "combo box 'Port Termination'" "text 'About Port Termination'" "push button 'Port Termination, A1' checked expanded pressed"; do
        grep -qF "$want" "$out/atspi-termination.txt" || fail "the accessibility tree lacks $want (see $out/atspi-termination.txt)"
    done
    grep -qF "radio button 'COMx jumper, shunt on lower pair' checked focused" "$out/atspi-baud.txt" \
        || fail "the clock jumper is not spoken as shunted on the lower pair (see $out/atspi-baud.txt)"
fi
echo "keyboard e2e: passed"
