#!/usr/bin/env bash
# Soak: random actions on the real program under Xvfb and openbox, as a restless person would use
# it (mouse moves mostly over the photograph, clicks, Escape/Return/Tab/arrows, the three menus,
# windows closed through the window manager), from a fixed seed. Fails when the program dies or
# stops answering, or when its resident memory after the warm-up grows by more than the limit.
# usage: soak.sh <setup-guide binary> <output dir>
# SOAK_ACTIONS (default 1000), SOAK_WARMUP (200), SOAK_SEED (11), SOAK_LIMIT_KB (2048).
set -euo pipefail
program=$1
out=$2
actions=${SOAK_ACTIONS:-1000}
warmup=${SOAK_WARMUP:-200}
limit=${SOAK_LIMIT_KB:-2048}
RANDOM=${SOAK_SEED:-11}
. "$(dirname "$0")/session.sh"

start_guide
# A person reads the help and closes it through the window manager: while it is open the guide
# waits for it.
xdotool windowactivate --sync "$help" key alt+F4
wait_closed '^Instructions for Settings utility$' "the help window did not close"
eval "$(xdotool getwindowgeometry --shell "$window")"
geometry "$window"
mainx=$X mainy=$Y mainw=$W mainh=$H
boardx=$((mainx + (mainw + 8 - 600) / 2))
boardy=$((mainy + 20 + (mainh + 27 - 451) / 2))

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$app/status"; }
alive() { kill -0 $app 2>/dev/null || fail "the program died after $1 actions"; }

# The circles over the photograph as the stored layout places them: name, left, top, width, height.
layout="$(dirname "$0")/../../app/layout/MainForm.lay.in"
mapfile -t circles < <(awk '
    $1 == "object" { circle = ($3 == "TBoardHighlight") ? $2 : ""; sub(/:$/, "", circle); next }
    circle != "" && $2 == "=" && $1 ~ /^(Left|Top|Width|Height)$/ { v[$1] = $3 }
    circle != "" && $1 == "end" { print circle, v["Left"], v["Top"], v["Width"], v["Height"]; circle = "" }
' "$layout")
[ ${#circles[@]} -gt 0 ] || fail "no circles in $layout"

# A person's random pointer: three times in four over the photograph (half of those on a circle),
# else anywhere below the menu bar, the guide's other windows included.
point() {
    local r=$((RANDOM % 8)) c
    if [ $r -lt 3 ]; then
        read -r -a c <<<"${circles[$((RANDOM % ${#circles[@]}))]}"
        PX=$((boardx + c[1] + RANDOM % c[3])) PY=$((boardy + c[2] + RANDOM % c[4]))
    elif [ $r -lt 6 ]; then
        PX=$((boardx + RANDOM % 600)) PY=$((boardy + RANDOM % 451))
    else
        # Below the main window's caption and menu bar: a click there could end the program.
        PX=$((RANDOM % 1024)) PY=$((mainy + 20 + RANDOM % (768 - mainy - 20)))
    fi
}

# Closes one of the guide's other windows through the window manager (Alt+F4 once it is active);
# the main window is never the one closed.
close_other() {
    local others=() w
    for w in $(xdotool search --onlyvisible --pid $app 2>/dev/null); do
        [ "$w" = "$window" ] || [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] || others+=("$w")
    done
    [ ${#others[@]} -gt 0 ] || return 0
    w=${others[$((RANDOM % ${#others[@]}))]}
    xdotool windowactivate --sync "$w" 2>/dev/null || return 0
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && xdotool key alt+F4
}

# One of the three menus of the main window, looked through with the arrows, then left with Escape
# (a Return could choose File > Exit).
menu() {
    local titles=(20 70 130)
    xdotool mousemove $((mainx + titles[RANDOM % 3])) $((mainy + 10)) click 1
    sleep 0.05
    for _ in $(seq $((RANDOM % 3))); do xdotool key Down; done
    xdotool key Escape Escape
}

act() {
    case $((RANDOM % 20)) in
    0|1|2|3|4|5|6|7) point; xdotool mousemove $PX $PY ;;
    8|9|10) point; xdotool mousemove $PX $PY click 1 ;;
    11) xdotool key Escape ;;
    12) xdotool key Return ;;
    13) xdotool key Tab ;;
    14) xdotool key $(printf '%s\n' Left Right Up Down | sed -n "$((RANDOM % 4 + 1))p") ;;
    15|16) menu ;;
    17) close_other ;;
    *)
        point
        local nx=$((PX + RANDOM % 41 - 20)) ny=$((PY + RANDOM % 41 - 20))
        xdotool mousemove $PX $PY sleep 0.05 mousemove $((nx < 0 ? 0 : nx > 1023 ? 1023 : nx)) $((ny < 0 ? 0 : ny > 767 ? 767 : ny))
        ;;
    esac
    sleep 0.01
}

# Anything left open by the actions (a menu, a dropped-down list) is closed before each reading,
# and the program has finished what the actions asked before its memory is read.
settle() {
    xdotool key Escape Escape
    xdotool mousemove $((mainx + 5)) $((mainy + mainh - 5))
    sleep 1
}

for i in $(seq "$warmup"); do act; done
alive "$warmup"
settle
before=$(rss)
for i in $(seq "$actions"); do
    act
    [ $((i % 250)) -eq 0 ] && { alive $((warmup + i)); echo "soak: $i actions, resident $(rss) kB"; }
done
alive $((warmup + actions))
settle
after=$(rss)
import -window root "$out/soak-end.png" 2>/dev/null || true
# Still answering: hovering a termination circle opens its popup.
xdotool search --onlyvisible --name '^Setup$' >/dev/null || fail "the main window is gone"
read -r -a c < <(printf '%s\n' "${circles[@]}" | grep '^TermHighlightA1 ')
xdotool mousemove $((boardx + c[1] + c[3] / 2)) $((boardy + c[2] + c[4] / 2))
find_shown 10 --name '^Port Termination$' >/dev/null \
    || fail "the program no longer answers: hovering a circle opens no popup"
growth=$((after - before))
echo "soak: $actions actions after $warmup to warm up: resident ${before} kB -> ${after} kB (${growth} kB)"
[ "$growth" -le "$limit" ] || fail "resident memory grew by ${growth} kB over $actions actions (limit ${limit} kB)"
kill $app
wait $app 2>/dev/null || true
echo "soak: passed"
