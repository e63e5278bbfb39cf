#!/usr/bin/env bash
# The guide on a real desktop: real frames, menu bar, tool windows, stacking against another
# program, close-on-leave through the real frame, and the dead-display error. Run once with Qt's
# default look and once with the GTK platform theme at a desktop font size (`gtk`).
# usage: desktop.sh <setup-guide binary> <output dir> [default|gtk|gtk-dark]
set -euo pipefail
program=$1
out=$2
look=${3:-default}
. "$(dirname "$0")/session.sh"

if [ "$look" != default ]; then
    export XDG_CONFIG_HOME="$out/config-$look"
    mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
    {
        echo "[Settings]"
        echo "gtk-font-name=DejaVu Sans 10"
        [ "$look" = gtk-dark ] && echo "gtk-application-prefer-dark-theme=1"
    } >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
    export QT_QPA_PLATFORMTHEME=gtk3
fi

# A display that does not answer gives one line naming it and status 1, not an abort.
set +e
message=$(DISPLAY=:987 QT_QPA_PLATFORMTHEME= "$program" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || fail "a dead display ended with status $status, not 1 ($message)"
[ "$(wc -l <<<"$message")" -eq 1 ] && grep -q ':987' <<<"$message" \
    || fail "a dead display did not give one line naming it: $message"

trap 'kill ${app:-} 2>/dev/null || true; kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true' EXIT
start_guide
sleep 0.5
import -window root "$out/desktop-$look-start.png"

# The help window stays with the guide: transient for the main window, not above all programs.
xprop -id "$help" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$window")" \
    || fail "the help window is not transient for the main window"
xprop -id "$help" _NET_WM_STATE | grep -q ABOVE && fail "the help window is always on top"
geometry "$help"
helpx=$X helpy=$Y helpw=$W helph=$H
# Out of the way for the popup tests (the help window's own close box).
close_window "$help" '^Instructions for Settings utility$'
sleep 0.3
import -window root "$out/desktop-$look-main.png"

# All three menu titles are drawn in the bar: three runs of text columns, not one chevron.
geometry "$window"
mainx=$X mainy=$Y mainw=$W
import -window root -crop "300x14+$mainx+$((mainy + 3))" "$out/desktop-$look-menubar.png"
runs=$(python3 "$(dirname "$0")/text_runs.py" "$out/desktop-$look-menubar.png")
[ "$runs" -ge 3 ] || fail "the menu bar shows $runs titles, not File, Settings and Help"

# Help > Technical Support: transient for the main window, placed over the main window and clear of
# its menu bar.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+h
sleep 0.4
xdotool key t
support=$(find_shown 10 --name '^Technical Support$') \
    || fail "Help > Technical Support did not open the support window"
xprop -id "$support" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$window")" \
    || fail "the support window is not transient for the main window"
eval "$(xprop -id "$support" _NET_FRAME_EXTENTS | sed -E 's/.*= *([0-9]+), *([0-9]+), *([0-9]+), *([0-9]+)/fl=\1 fr=\2 ft=\3 fb=\4/')"
geometry "$support"
# The menu titles are drawn from 3 to 17 pixels below the bar's top.
[ $((Y - ft)) -ge $((mainy + 18)) ] || fail "the support window covers the main menu bar (frame top $((Y - ft)))"
close_window "$support" '^Technical Support$'

# Where the photograph lies (centred by the window's outer size, found in the screenshot).
geometry "$window"
read -r boardx boardy < <(python3 "$(dirname "$0")/board_origin.py" "$out/desktop-$look-main.png" "$X" "$Y" "$W" "$H") \
    || fail "the photograph was not found"

open_termination() {
    xdotool mousemove $((boardx + 157 + 13)) $((boardy + 104 + 16))
    popup=$(find_shown 10 --name '^Port Termination$') \
        || fail "hovering a termination circle did not open its popup"
    sleep 0.3
}

open_termination
# A tool window: transient for the main window, no maximise offered, no global always-on-top.
xprop -id "$popup" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$window")" \
    || fail "the popup is not transient for the main window"
xprop -id "$popup" _NET_WM_STATE | grep -q ABOVE && fail "the popup is always on top"
functions=$(xprop -id "$popup" _MOTIF_WM_HINTS | sed -E 's/.*= *[^,]*, *([^,]*),.*/\1/')
(((functions & 0x18) == 0)) || fail "the popup asks for minimise or maximise functions ($functions)"
geometry "$popup"
before="$X $Y $W $H"
# openbox maximises on a double click of the title bar; the tool window refuses it.
xdotool mousemove $((X + W / 2)) $((Y - 8)) click --repeat 2 --delay 80 1
sleep 0.8
geometry "$popup"
[ "$X $Y $W $H" = "$before" ] || fail "the popup was maximised or moved ($before -> $X $Y $W $H)"
import -window root "$out/desktop-$look-popup.png"

# Leaving the popup slowly, in 3-pixel steps, through each edge closes it once the cursor is
# outside the real frame. The mouse goes from the circle straight into the popup first.
for edge in right bottom left top; do
    xdotool search --onlyvisible --name '^Port Termination$' >/dev/null 2>&1 || open_termination
    popup=$(xdotool search --onlyvisible --name '^Port Termination$' | head -1)
    geometry "$popup"
    xdotool mousemove $((boardx + 157 + 13)) $((boardy + 104 + 16))
    sleep 0.3
    cx=$((X + W / 2)) cy=$((Y + H / 2))
    case $edge in
    right) cx=$((X + W - 40)) cy=$((Y + 40)) ;;
    bottom) cx=$((X + W / 2)) cy=$((Y + H - 10)) ;;
    left) cx=$((X + 20)) cy=$((Y + 40)) ;;
    top) cx=$((X + W / 2)) cy=$((Y + 6)) ;;
    esac
    xdotool mousemove "$cx" "$cy"
    sleep 0.3
    for _ in $(seq 20); do
        case $edge in
        right) cx=$((cx + 3)) ;; bottom) cy=$((cy + 3)) ;; left) cx=$((cx - 3)) ;; top) cy=$((cy - 3)) ;;
        esac
        xdotool mousemove "$cx" "$cy"
        sleep 0.03
    done
    wait_closed '^Port Termination$' "leaving the popup slowly through its $edge edge left it open"
    # Back out of the way before the next opening.
    xdotool mousemove $((mainx + mainw - 20)) $((mainy + 200))
    sleep 0.2
done

# A pointer resting on the popup's title bar is waited for, not followed: the guide's main thread
# wakes a few times a second at most (following it, 40 times), and leaving the title bar still
# closes the popup at once, told by the window system.
open_termination
geometry "$popup"
xdotool mousemove $((X + 20)) $((Y + 40))
sleep 0.3
xdotool mousemove $((X + 60)) $((Y - 8))
sleep 1.5
xdotool search --onlyvisible --name '^Port Termination$' >/dev/null 2>&1 || fail "resting on the title bar closed the popup"
woken() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/task/$app/status"; }
before=$(woken)
sleep 1
wakes=$(( $(woken) - before ))
[ "$wakes" -lt 25 ] || fail "resting on the popup's title bar woke the guide $wakes times in a second"
left_at=$(date +%s%N)
xdotool mousemove $((X + 60)) $((Y - 150))
wait_closed '^Port Termination$' "leaving the title bar after a rest left the popup open"
took=$(( ($(date +%s%N) - left_at) / 1000000 ))
[ "$took" -lt 300 ] || fail "the popup closed $took ms after the pointer left its title bar"
xdotool mousemove $((mainx + mainw - 20)) $((mainy + 200))
sleep 0.2

# A leave while the option list is dropped down is decided when the list closes: from the circle
# straight into the popup, open the list by its button, leave, close the list with Escape. The
# button is held as long as a person's click holds it, so the list takes the pointer while it is
# still pressed (the toolkit then reports the popup left with the pointer still over it).
if [ "$look" = default ]; then
    open_termination
    geometry "$popup"
    xdotool mousemove $((X + 57 + 104)) $((Y + 24 + 10))
    sleep 0.3
    shown=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)
    list_shown() { [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -gt "$shown" ]; }
    xdotool mousedown 1
    sleep 0.12
    xdotool mouseup 1
    # The list is a window of its own; the pointer leaves once it is on the screen.
    for _ in $(seq 50); do
        list_shown && break
        sleep 0.1
    done
    list_shown || fail "clicking the option list's button did not drop the list down"
    sleep 0.2
    list_shown || fail "the option list closed by itself after the click"
    xdotool mousemove $((X + W + 150)) $((Y + H + 150))
    sleep 0.5
    xdotool search --onlyvisible --name '^Port Termination$' >/dev/null 2>&1 \
        || fail "the popup closed while its option list was open"
    list_shown || fail "the option list closed when the pointer left"
    xdotool key Escape
    wait_closed '^Port Termination$' "the popup stayed open after its list closed with the pointer outside"
    xdotool mousemove $((mainx + mainw - 20)) $((mainy + 200))
    sleep 0.2
fi

# Another program activated over the guide stays above the guide's popups.
xdotool mousemove $((boardx + 157 + 13)) $((boardy + 104 + 16)) click 1
popup=$(find_shown 10 --name '^Port Termination$') \
    || fail "clicking a termination circle did not open its popup"
geometry "$popup"
xmessage -geometry "+$X+$Y" -name other "another program" &
other=$!
other_window=$(find_shown 10 --classname other) || fail "xmessage did not start"
xdotool windowactivate --sync "$other_window" 2>/dev/null || true
sleep 0.5
import -window root "$out/desktop-$look-other.png"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)
pos_of() { local i=0; for w in $stacking; do [ $((w)) -eq $(($1)) ] && { echo $i; return; }; i=$((i + 1)); done; echo -1; }
[ "$(pos_of "$other_window")" -gt "$(pos_of "$popup")" ] || fail "the popup stays above another program's window"
kill $other 2>/dev/null || true

# Colours come from the desktop: the main window's background follows the palette.
python3 "$(dirname "$0")/pixel_luminance.py" "$out/desktop-$look-main.png" $((mainx + 10)) $((mainy + 200)) >"$out/lum"
lum=$(cat "$out/lum")
if [ "$look" = gtk-dark ]; then
    [ "$lum" -lt 100 ] || fail "the main window stays light ($lum) under a dark desktop"
else
    [ "$lum" -gt 150 ] || fail "the main window is dark ($lum) under a light desktop"
fi

xdotool key --window "$window" ctrl+q 2>/dev/null || true
kill $app 2>/dev/null || true
echo "desktop ($look): all checks passed"
