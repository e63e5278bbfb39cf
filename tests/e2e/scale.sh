#!/usr/bin/env bash
# The guide at a device scale of 2 (QT_SCALE_FACTOR=2 on a 2560 x 2048 screen) draws at device
# resolution: the LDxO jumper is the two-pin rules on a 68 x 36 frame, pixel for pixel; its label and
# the photograph carry detail finer than a 1x picture enlarged (tests/e2e/scale_check.py).
# The photograph and the popup lie exactly in place. Run under the window manager E2E_WM names.
# usage: scale.sh <setup-guide binary> <output dir> <assets dir>
set -euo pipefail
program=$1
out=$2
assets=$3
export E2E_SCREEN=2560x2048
. "$(dirname "$0")/session.sh"
export QT_SCALE_FACTOR=2

"$program" &
app=$!
window=$(find_shown 30 --all --pid "$app" --name '^Setup$') || fail "the main window did not appear"
help=$(find_shown 20 --all --pid "$app" --name '^Instructions for Settings utility$') \
    || fail "the help window did not open by itself"
close_window "$help" '^Instructions for Settings utility$'
sleep 0.5
import -window root "$out/scale-board.png"
geometry "$window"
read -r bx by < <(python3 "$(dirname "$0")/board_origin.py" "$out/scale-board.png" "$X" "$Y" "$W" "$H" 2) \
    || fail "the photograph was not found"

# The photograph exactly where it is centred in the window's outer size in logical pixels: the
# device outer size (the client area and the frame the window manager reports) halved.
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= *([0-9]+), *([0-9]+), *([0-9]+), *([0-9]+)/fl=\1 fr=\2 ft=\3 fb=\4/'; }
eval "$(extents "$window")"
outerw=$(((W + fl + fr + 1) / 2)) outerh=$(((H + ft + fb + 1) / 2))
menu=$(python3 "$(dirname "$0")/menu_bar_height.py" "$out/scale-board.png" "$X" "$Y" "$W" "$H") \
    || fail "the menu bar was not found"
boardl=$(((outerw - 600) / 2)) boardt=$(((outerh - 451) / 2))
[ "$bx $by" = "$((X + 2 * boardl)) $((Y + menu + 2 * boardt))" ] \
    || fail "the photograph is at $bx $by, not $((X + 2 * boardl)) $((Y + menu + 2 * boardt)) (outer size $outerw x $outerh, frame $fl $fr $ft $fb, menu bar $menu)"

# Onto the first termination circle (157, 104, 27 x 33 on the photograph) and a click to pin its popup.
xdotool mousemove $((bx + 2 * (157 + 13))) $((by + 2 * (104 + 16)))
popup=$(find_shown 10 --all --pid "$app" --name '^Port Termination$') || fail "the Port Termination popup did not open"
xdotool click 1
sleep 0.5
import -window root "$out/scale-popup.png"
geometry "$popup"

# The popup at its panel's place on the main window, moved as far as the photograph moved from its
# place in the layout, taken as a place on the screen: its frame there, or one device pixel up or
# left where the frame's side is an odd number of device pixels (the client area lies on whole
# logical pixels).
layout="$(dirname "$0")/../../app/layout/MainForm.lay.in"
field() { sed -n "/object $1:/,/$2 =/s/ *$2 = //p" "$layout" | head -1; }
left=$((boardl - $(field BoardImage1 Left) + $(field TerminPanel Left)))
top=$((boardt - $(field BoardImage1 Top) + $(field TerminPanel Top)))
eval "$(extents "$popup")"
[ "$X $Y" = "$((2 * left + fl - fl % 2)) $((2 * top + ft - ft % 2))" ] \
    || fail "the popup's client area is at $X $Y, not $((2 * left + fl - fl % 2)) $((2 * top + ft - ft % 2)) (place $left $top, frame $fl $fr $ft $fb)"
echo "scale ($wm_name): photograph at $bx $by, popup at $X $Y: in place"
python3 "$(dirname "$0")/scale_check.py" "$out/scale-popup.png" "$X" "$Y" "$W" "$H" \
    "$out/scale-board.png" "$bx" "$by" "$assets/card.jpg" "$assets/card@2x.jpg" \
    || fail "the drawings are not at device resolution"

# Closed and shown again, twice, it comes back to the same place (the place the guide takes from
# the window manager is the one it gives).
place="$X $Y"
for again in 1 2; do
    xdotool windowactivate --sync "$popup" 2>/dev/null || true
    xdotool key --clearmodifiers Escape
    wait_closed '^Port Termination$' "Escape did not close the popup"
    xdotool mousemove $((bx + 1100)) $((by + 800))
    sleep 0.3
    xdotool mousemove $((bx + 2 * (157 + 13))) $((by + 2 * (104 + 16)))
    popup=$(find_shown 10 --all --pid "$app" --name '^Port Termination$') || fail "the popup did not open again"
    sleep 0.5
    geometry "$popup"
    [ "$X $Y" = "$place" ] || fail "shown again ($again), the popup is at $X $Y, not $place"
    xdotool click 1
done
kill $app
wait $app 2>/dev/null || true
echo "scale: passed"
