#!/usr/bin/env bash
# The main window maximised, restored and maximised again by the window manager. A popup minimised
# or maximised by the window manager: a minimise closes the popup as its close box does and leaves
# the main window as it was; a maximise is undone at once. Prints how long a maximise is seen. Run
# under the window manager E2E_WM names.
# usage: minmax.sh <setup-guide binary> <output dir>
set -euo pipefail
program=$1
out=$2/minmax-${E2E_WM:-openbox}
. "$(dirname "$0")/session.sh"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

trap 'kill ${app:-} 2>/dev/null || true; kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true' EXIT
start_guide
sleep 0.5
close_window "$help" '^Instructions for Settings utility$'
sleep 0.3

# The main window maximised, restored and maximised again by title-bar double clicks: each time the
# window manager's state says so, maximised the framed window fills the work area, and it stays so.
# (Restored, it may fill it too: its size from the layout is the work area's.)
read -r areax areay areaw areah _ < <(xprop -root _NET_WORKAREA | sed 's/.*= *//; s/,/ /g')
maximised() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT \
    && xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
framed() { # sets X Y W H and the frame extents fl fr ft fb of the main window
    geometry "$window"
    eval "$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -E 's/.*= *([0-9]+), *([0-9]+), *([0-9]+), *([0-9]+)/fl=\1 fr=\2 ft=\3 fb=\4/')"
}
fills() { framed; [ "$((X - fl)) $((Y - ft)) $((W + fl + fr)) $((H + ft + fb))" = "$areax $areay $areaw $areah" ]; }
main_state() { # what maximised|restored
    local ok=
    for _ in $(seq 50); do
        if [ "$2" = maximised ]; then maximised && fills && ok=1; else ! maximised && ok=1; fi
        [ -n "$ok" ] && break
        sleep 0.1
    done
    framed
    [ -n "$ok" ] || fail "$1: the main window is not $2 (framed at $((X - fl)) $((Y - ft)) $((W + fl + fr)) $((H + ft + fb)), work area $areax $areay $areaw $areah, $(xprop -id "$window" _NET_WM_STATE))"
    # Still so once the window manager and the guide have settled.
    sleep 0.8
    if [ "$2" = maximised ]; then maximised && fills; else ! maximised; fi \
        || fail "$1: the main window did not stay $2 ($(xprop -id "$window" _NET_WM_STATE), at $X $Y $W $H)"
    echo "minmax ($wm_name): $1: the main window is $2 at $X $Y $W $H"
}
title_double_click() {
    framed
    xdotool mousemove $((X + W / 2)) $((Y - ft / 2)) click --repeat 2 --delay 80 1
    sleep 0.1
    xdotool mousemove $((X + W / 2)) $((Y + H / 2))
}
main_state "start" maximised
title_double_click
main_state "a title-bar double click" restored
import -window root "$out/main-restored.png"
title_double_click
main_state "a second title-bar double click" maximised
import -window root "$out/main-maximised-again.png"

import -window root "$out/main.png"
geometry "$window"
mainx=$X mainy=$Y mainw=$W
read -r boardx boardy < <(python3 "$(dirname "$0")/board_origin.py" "$out/main.png" "$X" "$Y" "$W" "$H") \
    || fail "the photograph was not found"

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Hovers a circle (given by its place on the photograph) and waits for its popup.
open_popup() { # what x y caption
    xdotool mousemove $((mainx + mainw - 20)) $((mainy + 200))
    sleep 0.2
    xdotool mousemove $((boardx + $2)) $((boardy + $3))
    popup=$(find_shown 10 --name "^$4\$") \
        || fail "$1: hovering a circle did not open its popup $4"
    sleep 0.4
}
open_termination() { open_popup "$1" 170 120 'Port Termination'; }
open_clock() { open_popup "$1" 284 164 'Baud Multiplier'; }

# The main window stays on the screen, as it was; the popup is closed, not minimised.
main_untouched() { # what
    viewable "$window" || fail "$1: the main window is gone ($(wm_state "$window"))"
    [ "$(wm_state "$window")" = Normal ] || fail "$1: the main window is $(wm_state "$window")"
    xprop -id "$window" _NET_WM_STATE | grep -q HIDDEN && fail "$1: the main window is hidden"
    return 0
}

# A minimise of the popup: gone as by its close box, and the next hover shows it as before.
check_minimised() { # what before-geometry
    sleep 1
    main_untouched "$1"
    if viewable "$popup"; then
        # A window manager that does not offer the popup a minimise refuses it.
        [ "$(wm_state "$popup")" = Normal ] || fail "$1: the popup is shown but $(wm_state "$popup")"
        echo "minmax ($wm_name): $1 refused by the window manager"
        return
    fi
    [ "$(wm_state "$popup")" != Iconic ] || fail "$1: the popup was minimised, not closed"
    open_clock "after $1"
    viewable "$popup" && [ "$(wm_state "$popup")" = Normal ] \
        || fail "after $1 the popup did not show normally ($(wm_state "$popup"))"
    geometry "$popup"
    [ "$X $Y $W $H" = "$2" ] || fail "after $1 the popup shows at $X $Y $W $H, not $2"
    main_untouched "after $1"
    echo "minmax ($wm_name): $1 closed the popup, main window untouched"
}

open_termination "start"
geometry "$popup"
place="$X $Y $W $H"
eval "$(xprop -id "$popup" _NET_FRAME_EXTENTS | sed -E 's/.*= *([0-9]+), *([0-9]+), *([0-9]+), *([0-9]+)/fl=\1 fr=\2 ft=\3 fb=\4/')"

# Maximised as a task bar or script asks it, and by a double click on the title bar.
geometry "$popup"
# Its size comes back; where it lands is reported (openbox puts it back one frame up and left in some runs).
back() { # what x y w h
    [ "$4 $5" = "$W $H" ] || fail "$1 left the popup $4 x $5, not $W x $H"
    [ "$2 $3" = "$X $Y" ] || echo "minmax ($wm_name): after $1 the popup is at $2 $3, not $X $Y"
}
read -r seen x y w h < <(python3 "$(dirname "$0")/wm_request.py" maximise "$popup" 1500)
back "a maximise request" "$x" "$y" "$w" "$h"
main_untouched "a maximise request"
echo "minmax ($wm_name): a _NET_WM_STATE maximise request was seen for $seen ms"
geometry "$popup"
python3 "$(dirname "$0")/wm_request.py" watch "$popup" 1500 >"$out/watch" &
watcher=$!
sleep 0.1
xdotool mousemove $((X + W / 2)) $((Y - ft / 2)) click --repeat 2 --delay 80 1
wait $watcher
read -r seen2 x y w h <"$out/watch"
back "a title-bar double click" "$x" "$y" "$w" "$h"
main_untouched "a title-bar double click"
echo "minmax ($wm_name): a title-bar double click was seen maximised for $seen2 ms"
[ "$seen" -le 100 ] && [ "$seen2" -le 100 ] || fail "a maximise was seen for $seen / $seen2 ms"


# The minimise on a popup that was never maximised.
open_clock "start"
geometry "$popup"
place="$X $Y $W $H"
# Its smallest outer size holds with this window manager's frame: 194 x 122 at least, and no wider
# than its panel (188 wide in the layout) needs.
eval "$(xprop -id "$popup" _NET_FRAME_EXTENTS | sed -E 's/.*= *([0-9]+), *([0-9]+), *([0-9]+), *([0-9]+)/fl=\1 fr=\2 ft=\3 fb=\4/')"
panelw=$(sed -n '/object ClockPanel:/,/Width =/s/ *Width = //p' "$(dirname "$0")/../../app/layout/MainForm.lay.in")
wanted=$((panelw + fl + fr < 194 ? 194 : panelw + fl + fr))
import -window root -crop "$((W + fl + fr + 20))x$((H + ft + fb + 20))+$((X - fl - 10))+$((Y - ft - 10))" "$out/clock-popup.png"
[ "$((W + fl + fr))" -eq "$wanted" ] && [ "$((H + ft + fb))" -ge 122 ] \
    || fail "the Baud Multiplier popup is $((W + fl + fr)) x $((H + ft + fb)) outer ($W x $H and a frame of $fl $fr $ft $fb), not $wanted wide and at least 122 high"
echo "minmax ($wm_name): the Baud Multiplier popup is $((W + fl + fr)) x $((H + ft + fb)) outer"

# As a task bar or script asks it: WM_CHANGE_STATE for the popup.
xdotool windowminimize "$popup"
check_minimised "xdotool windowminimize" "$place"

# openbox's own title-bar button (its theme puts iconify, maximise, close at the right end).
if [ "$wm_name" = openbox ]; then
    geometry "$popup"
    import -window root -crop "$((W + fl + fr))x$((ft))+$((X - fl))+$((Y - ft))" "$out/title-bar.png"
    xdotool mousemove $((X + W + fr - 7 - 2 * 18)) $((Y - ft / 2)) click 1
    # Off the circles that may lie under the closed popup, which would open it again.
    sleep 0.05
    xdotool mousemove $((mainx + mainw - 20)) $((mainy + 200))
    check_minimised "the title-bar minimise button" "$place"
fi

# The main window's own minimise still takes the guide away, and it comes back with its popup.
xdotool windowminimize "$window"
sleep 1
[ "$(wm_state "$window")" = Iconic ] || fail "the main window's own minimise left it $(wm_state "$window")"
xdotool windowactivate "$window" 2>/dev/null || xdotool windowmap "$window"
sleep 1
main_untouched "the main window restored"

xdotool key --window "$window" ctrl+q 2>/dev/null || true
kill $app 2>/dev/null || true
echo "minmax ($wm_name): all checks passed"
