#!/usr/bin/env bash
# Every start the same: the photograph sits centred in the main window's real outer size in each of
# several starts, with the machine busy; and the example program's installed-cards window and help
# window, both shown at start, can both be read. Run under the window manager E2E_WM names.
# usage: starts.sh <setup-guide binary> <calibration-demo binary> <fake driver dir> <output dir>
set -euo pipefail
program=$1
demo=$2
driver_dir=$3
out=$4/starts-${E2E_WM:-openbox}
. "$(dirname "$0")/session.sh"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Both processors busy while the guide starts: the window manager then frames the window in steps.
load=()
for _ in 1 2; do
    (while :; do :; done) &
    load+=($!)
done
trap 'kill ${load[*]} ${app:-} 2>/dev/null || true; kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true' EXIT

first=
for start in 1 2 3; do
    start_guide 30
    sleep 0.5
    close_window "$help" '^Instructions for Settings utility$'
    sleep 0.5
    import -window root "$out/start-$start.png"
    geometry "$window"
    eval "$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -E 's/.*= *([0-9]+), *([0-9]+), *([0-9]+), *([0-9]+)/fl=\1 fr=\2 ft=\3 fb=\4/')"
    outerw=$((W + fl + fr)) outerh=$((H + ft + fb))
    read -r boardx boardy < <(python3 "$(dirname "$0")/board_origin.py" "$out/start-$start.png" "$X" "$Y" "$W" "$H") \
        || fail "start $start: the photograph was not found"
    # Centred by the real outer size, down below the menu bar (whose height is the toolkit's, read
    # from the screenshot).
    [ "$boardx" -eq $((X + (outerw - 600) / 2)) ] \
        || fail "start $start: the photograph is at x $boardx, not centred in the outer width $outerw"
    menu=$(python3 "$(dirname "$0")/menu_bar_height.py" "$out/start-$start.png" "$X" "$Y" "$W" "$H") \
        || fail "start $start: the menu bar was not found"
    [ "$boardy" -eq $((Y + menu + (outerh - 451) / 2)) ] \
        || fail "start $start: the photograph is at y $boardy, not $((Y + menu + (outerh - 451) / 2)), centred in the outer height $outerh below the $menu-pixel menu bar"
    [ -z "$first" ] && first="$boardx $boardy $outerw $outerh"
    [ "$boardx $boardy $outerw $outerh" = "$first" ] \
        || fail "start $start: photograph and window at $boardx $boardy $outerw $outerh, first start $first"
    kill $app
    wait $app 2>/dev/null || true
done
kill "${load[@]}" 2>/dev/null || true
load=()

# The example program with three cards: the installed-cards window and the help window, both
# shown at start, overlap by no more than a tenth of the smaller one.
LD_LIBRARY_PATH="$driver_dir" "$demo" &
app=$!
cards=$(find_shown 30 --name 'Cards installed$') || fail "the installed-cards window did not open"
help=$(find_shown 20 --name '^Instructions for Settings utility$') \
    || fail "the example's help window did not open"
sleep 0.8
import -window root "$out/demo-start.png"
frame_rect() { # window: prints left top right bottom of the framed window
    local f
    geometry "$1"
    f=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= *([0-9]+), *([0-9]+), *([0-9]+), *([0-9]+)/\1 \2 \3 \4/')
    read -r l r t b <<<"$f"
    echo $((X - l)) $((Y - t)) $((X + W + r)) $((Y + H + b))
}
read -r al at ar ab < <(frame_rect "$cards")
read -r bl bt br bb < <(frame_rect "$help")
ow=$(( (ar < br ? ar : br) - (al > bl ? al : bl) ))
oh=$(( (ab < bb ? ab : bb) - (at > bt ? at : bt) ))
overlap=0
[ "$ow" -gt 0 ] && [ "$oh" -gt 0 ] && overlap=$((ow * oh))
smaller=$(( (ar - al) * (ab - at) ))
[ $(((br - bl) * (bb - bt))) -lt "$smaller" ] && smaller=$(((br - bl) * (bb - bt)))
[ $((overlap * 10)) -le "$smaller" ] \
    || fail "the installed-cards window ($al,$at-$ar,$ab) and the help window ($bl,$bt-$br,$bb) overlap by $overlap pixels"
kill $app
wait $app 2>/dev/null || true
echo "starts (${E2E_WM:-openbox}): all checks passed"
