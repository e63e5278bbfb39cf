#!/usr/bin/env bash
# The bench sheet from outside: --sheet writes the PDF without a display, quickly, holding every
# text of the stored layout, the photograph and the jumpers as each option sets them; a path that
# cannot be written is one line and status 1 with nothing left behind; and File > Print (Ctrl+P)
# opens the print preview over the guide under a window manager.
# usage: sheet.sh <setup-guide binary> <layout file> <output dir> [preview]
# With "preview" only the print preview is checked (E2E_WM names the window manager).
set -euo pipefail
program=$1
layout=$2
out=$3
only=${4:-}
here=$(dirname "$0")
rm -rf "$out"
mkdir -p "$out"
fail() { echo "sheet: $*"; exit 1; }
contains() { grep -qF -- "$2" <<<"$1"; }

[ "$only" = preview ] || (

    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR=$out/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"

    help=$("$program" --help)
    contains "$help" "--sheet FILE.pdf" || fail "--help does not name --sheet"

    # Written without a display, in under a second: the fastest of three runs, as other tests may be
    # running beside this one on a busy machine.
    best=
    for _ in 1 2 3; do
        start=$(date +%s%N)
        LC_ALL=C.UTF-8 "$program" --sheet "$out/VELUM-4 settings.pdf" 2>"$out/stderr" || fail "--sheet ended with $?"
        took=$((($(date +%s%N) - start) / 1000000))
        [ ! -s "$out/stderr" ] || fail "--sheet said: $(cat "$out/stderr")"
        echo "sheet: written in $took ms"
        [ -z "$best" ] || [ "$took" -lt "$best" ] && best=$took
    done
    [ -s "$out/VELUM-4 settings.pdf" ] || fail "no PDF written"
    [ "$best" -lt 1000 ] || fail "writing the sheet took $best ms at best"
    pdf="$out/VELUM-4 settings.pdf"

    # Every title, option, label and explanation of the layout, as text, and the circles' labels.
    text=$(pdftotext -raw "$pdf" -)
    flat=$(tr -d ' \n\t' <<<"$text")
    while IFS= read -r line; do
        contains "$flat" "$(tr -d ' \n\t' <<<"$line")" || fail "the sheet lacks: $line"
    done < <(python3 "$here/sheet_texts.py" "$layout")
    for place in A1 A2 B1 B2 C1 C2 D1 D2; do
        contains "$text" "Port Termination, $place" || fail "no label of the termination circle $place"
    done
    for port in A B C D; do
        contains "$text" "LD${port}O" && contains "$text" "LD${port}I" || fail "no LD${port}O or LD${port}I beside its circle"
        contains "$text" "Port $port" || fail "no row to tick for port $port"
    done
    for part in "VELUM-4 Series Settings Program" "Yellow circle" "VELUM-4 Setup Guide 1.0" "$(date +%F)" \
        "COMx" "pin 1 on the left" "The jumper drawings" "Serial number" "Set by"; do
        contains "$text" "$part" || fail "the sheet lacks: $part"
    done

    # The photograph as a picture on the first page, the one made for 2x screens.
    pdfimages -list "$pdf" | awk '$1 == 1 && $4 == 1200 && $5 == 902' | grep -q . || fail "no photograph on page 1"
    # The paper of the locale.
    pdfinfo "$pdf" | grep -q 'Page size:.*(A4)' || fail "not A4 under C.UTF-8"
    LC_ALL=en_US.UTF-8 "$program" --sheet "$out/letter.pdf" 2>/dev/null || fail "--sheet ended with $?"
    pdfinfo "$out/letter.pdf" | grep -q 'Page size:.*(letter)' || fail "not Letter under en_US"

    # The closed jumpers on the rendered page: none for "Terminate Neither", one for Tx and Rx, two
    # for Both.
    pdftoppm -f 2 -l 2 -r 72 -singlefile "$pdf" "$out/page2"
    pdftotext -f 2 -l 2 -bbox "$pdf" "$out/page2.html"
    python3 "$here/shunt_rows.py" "$out/page2.ppm" "$out/page2.html" 72 X1 X8 "Terminate Neither" "Terminate Tx" \
        "Terminate Rx" "Terminate Both" >"$out/shunts"
    count() { awk -F'\t' -v o="$1" '$1 == o { print $2 }' "$out/shunts"; }
    neither=$(count "Terminate Neither") tx=$(count "Terminate Tx") rx=$(count "Terminate Rx")
    both=$(count "Terminate Both")
    [ "$neither" -eq 0 ] || fail "Terminate Neither shows a closed jumper ($neither pixels)"
    [ "$tx" -gt 100 ] && [ "$rx" -gt 100 ] || fail "Terminate Tx or Rx shows no closed jumper ($tx, $rx)"
    [ "$both" -gt $((tx * 3 / 2)) ] || fail "Terminate Both shows fewer than two closed jumpers ($both, one: $tx)"
    [ "$(count X1)" -gt 100 ] && [ "$(count X8)" -gt 100 ] || fail "the clock jumper shows no shunt"

    # Paths that cannot be written: one line naming the path, status 1, nothing left behind.
    mkdir "$out/bad"
    touch "$out/bad/plain"
    mkfifo "$out/bad/pipe"
    for path in "$out/bad/missing/x.pdf" "$out/bad/plain/x.pdf" "$out/bad" "$out/bad/pipe"; do
        before=$(ls -A "$out/bad")
        status=0
        "$program" --sheet "$path" 2>"$out/error" || status=$?
        [ "$status" -eq 1 ] || fail "$path: status $status"
        [ "$(wc -l <"$out/error")" -eq 1 ] || fail "$path: not one line: $(cat "$out/error")"
        grep -qF "cannot write the sheet to '$path'" "$out/error" || fail "$path: $(cat "$out/error")"
        [ "$(ls -A "$out/bad")" = "$before" ] || fail "$path: left $(ls -A "$out/bad")"
        [ -p "$out/bad/pipe" ] || fail "the pipe was replaced"
    done
    echo "sheet: the command line passed"
) || exit 1

# File > Print... with Ctrl+P: the preview opens over the guide; Escape closes it, the guide stays.
. "$here/session.sh"
"$program" &
app=$!
window=$(find_shown 20 --name '^Setup$') || fail "the main window did not appear"
help=$(find_shown 10 --name '^Instructions for Settings utility$') || fail "the help window did not open"
close_window "$help" '^Instructions for Settings utility$'
for _ in $(seq 10); do
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
    sleep 0.2
done
xdotool key --clearmodifiers ctrl+p
preview=$(find_shown 20 --name '^Print VELUM-4 settings$') || fail "Ctrl+P did not open the print preview"
xprop -id "$preview" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$window")" \
    || fail "the preview is not transient for the main window: $(xprop -id "$preview" WM_TRANSIENT_FOR)"
sleep 1.5
import -window root "$out/sheet-preview.png"
xdotool windowactivate --sync "$preview" 2>/dev/null || true
xdotool key --clearmodifiers Escape
wait_closed '^Print VELUM-4 settings$' "Escape did not close the print preview"
kill -0 $app || fail "the guide ended with the preview"
find_shown 5 --name '^Setup$' >/dev/null || fail "the main window went away"
kill $app
echo "sheet: passed"
