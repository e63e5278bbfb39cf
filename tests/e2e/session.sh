# Sourced by the end-to-end scenarios: starts a private Xvfb on a free display with a window manager
# and gives the helpers every scenario uses. Expects $out (a folder for screenshots) to be set.
# E2E_WM chooses the window manager: openbox (the default), metacity or xfwm4; E2E_SCREEN the
# screen's size (1024x768 unless given).
wm_name=${E2E_WM:-openbox}
case $wm_name in
openbox) wm_command=(openbox) ;;
metacity) wm_command=(metacity --sm-disable --no-composite) ;;
xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) ;;
*) echo "e2e: unknown window manager $wm_name (openbox, metacity or xfwm4)"; exit 1 ;;
esac
for tool in Xvfb "${wm_command[0]}" xdotool import xprop xwininfo xdpyinfo; do
    command -v $tool >/dev/null || { echo "e2e: $tool is missing"; exit 1; }
done
mkdir -p "$out"

# Xvfb picks a free display itself and reports it, so scenarios can run side by side.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 -u "$displayfd" number || { echo "e2e: Xvfb did not start"; exit 1; }
exec {displayfd}<&-
export DISPLAY=:$number
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
trap 'kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The window manager must be running before the program maps its window, or nothing activates it.
# On a busy machine it has been seen failing to open a display that had just answered, and going
# missing later: while it is not running it is started again.
ensure_window_manager() {
    for _ in $(seq 150); do
        if kill -0 "${wm:-}" 2>/dev/null; then
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        else
            "${wm_command[@]}" >>"$out/$wm_name.log" 2>&1 &
            wm=$!
        fi
        sleep 0.1
    done
    echo "e2e: $wm_name does not start: $(tail -n 3 "$out/$wm_name.log")"
    exit 1
}
ensure_window_manager
sleep 0.5

fail() {
    echo "e2e: $*"
    import -window root "$out/e2e-failure.png" 2>/dev/null || true
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "  window: $(xdotool getwindowname "$w")"; done
    echo "  active: $(xdotool getactivewindow getwindowname 2>/dev/null)"
    exit 1
}

# Waits until no visible window has the name (a regular expression), or fails with the message.
# Prints the first visible window that xdotool's search arguments find, waiting up to the seconds
# given. The search is asked again rather than with --sync: xdotool dies on a window that goes away
# while it looks through the tree.
find_shown() { # seconds search-arguments...
    local deadline=$((SECONDS + $1)) w
    shift
    while [ $SECONDS -le $deadline ]; do
        w=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}

# Closes a window as a person does with Alt+F4, asking again while it stays: on a busy machine the
# window manager can take the key before its activation has settled. The key is sent only while
# that window is the active one, so it never reaches another window.
close_window() { # window name
    for attempt in $(seq 10); do
        xdotool windowactivate --sync "$1" 2>/dev/null || true
        if [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; then
            xdotool key --clearmodifiers alt+F4 2>/dev/null || true
        elif [ "$attempt" -gt 3 ]; then
            # xfwm4 at times activates nothing at all: the frame's close box asks the same.
            python3 "$(dirname "${BASH_SOURCE[0]}")/wm_request.py" close "$1" 0 2>/dev/null || true
        fi
        for _ in $(seq 10); do
            xdotool search --onlyvisible --name "$2" >/dev/null 2>&1 || return 0
            sleep 0.1
        done
    done
    fail "the window $2 did not close"
}

wait_closed() { # name message
    for _ in $(seq 30); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "$2"
}

# Sets X, Y, W and H to a window's absolute client-area geometry.
geometry() { # window
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    W=$(awk '/Width:/ {print $2}' <<<"$info")
    H=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Starts $program as a person does and waits for its main window and for the help window that opens
# by itself; sets app, window and help. Windows are matched by this process and name together.
start_guide() { # [seconds]
    "$program" &
    app=$!
    window=$(find_shown "${1:-20}" --all --pid "$app" --name '^Setup$') || fail "the main window did not appear"
    help=$(find_shown "${1:-20}" --all --pid "$app" --name '^Instructions for Settings utility$') \
        || fail "the help window did not open by itself"
}
