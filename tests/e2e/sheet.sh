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
    # The paper of the locale for paper (LC_PAPER, under LC_ALL, over LANG), with locales compiled
    # here: Letter where the locale says so, A4 elsewhere and where nothing is set.
    pdfinfo "$pdf" | grep -q 'Page size:.*(A4)' || fail "not A4 under C.UTF-8"
    locales=$out/locales
    mkdir -p "$locales"
    for name in en_US en_CA de_DE; do
        localedef -i $name -f UTF-8 "$locales/$name.UTF-8" || fail "localedef $name: status $?"
    done
    while read -r paper settings; do
        # shellcheck disable=SC2086 # the settings are words of their own
        env -u LC_ALL -u LC_PAPER -u LANG -u LC_MEASUREMENT LOCPATH="$locales" $settings \
            "$program" --sheet "$out/paper.pdf" || fail "--sheet under $settings ended with $?"
        pdfinfo "$out/paper.pdf" | grep -q "Page size:.*($paper)" \
            || fail "under ${settings:-no locale}: $(pdfinfo "$out/paper.pdf" | grep 'Page size'), not $paper"
    done <<'CASES'
A4
A4 LANG=en_US.UTF-8 LC_PAPER=de_DE.UTF-8
letter LANG=C LC_PAPER=en_US.UTF-8
letter LANG=en_CA.UTF-8
letter LANG=de_DE.UTF-8 LC_MEASUREMENT=de_DE.UTF-8 LC_PAPER=en_CA.UTF-8
A4 LC_ALL=de_DE.UTF-8 LC_PAPER=en_US.UTF-8
CASES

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

    # Paths that cannot be written: one line naming the path and the reason, status 1, nothing left
    # behind. Links are never followed, not even those another user made in a shared sticky folder.
    mkdir -m 1777 "$out/bad"
    touch "$out/bad/plain"
    mkfifo "$out/bad/pipe"
    echo precious >"$out/precious"
    ln -s "$out/precious" "$out/bad/link.pdf"
    ln -s "$out/created" "$out/bad/dangling.pdf"
    ln -s loop.pdf "$out/bad/loop.pdf"
    chown -h nobody "$out/bad/link.pdf" "$out/bad/dangling.pdf" 2>/dev/null || true
    while IFS='|' read -r path reason; do
        before=$(ls -lA "$out/bad")
        status=0
        "$program" --sheet "$path" 2>"$out/error" || status=$?
        [ "$status" -eq 1 ] || fail "$path: status $status"
        [ "$(wc -l <"$out/error")" -eq 1 ] || fail "$path: not one line: $(cat "$out/error")"
        grep -qF "cannot write the sheet to '$path': $reason" "$out/error" || fail "$path: $(cat "$out/error")"
        [ "$(ls -lA "$out/bad")" = "$before" ] || fail "$path: left $(ls -lA "$out/bad")"
    done <<CASES
$out/bad/missing/x.pdf|No such file or directory
$out/bad/plain/x.pdf|Not a directory
$out/bad|it is a folder
$out/bad/pipe|it is not a regular file
$out/bad/link.pdf|it is a symbolic link
$out/bad/dangling.pdf|it is a symbolic link
$out/bad/loop.pdf|it is a symbolic link
CASES
    [ -p "$out/bad/pipe" ] || fail "the pipe was replaced"
    [ "$(cat "$out/precious")" = precious ] || fail "the link's target was replaced"
    [ ! -e "$out/created" ] || fail "the dangling link's target was made"
    # In the desktop's language, the reason too.
    LANGUAGE=de "$program" --sheet "$out/bad" 2>"$out/error" && fail "a folder was written under de"
    grep -qF "das Blatt kann nicht nach „$out/bad“ geschrieben werden: es ist ein Ordner" "$out/error" \
        || fail "the German refusal says: $(cat "$out/error")"

    # A file of the kernel: the real reason, not that it is missing.
    "$program" --sheet /proc/version 2>"$out/error" && fail "/proc/version was written"
    grep -qE "'/proc/version': (its folder takes no new files|Permission denied)$" "$out/error" \
        || fail "/proc/version: $(cat "$out/error")"

    # A name that is not text is kept byte for byte.
    odd=$out/$'odd\xff\xfename.pdf'
    "$program" --sheet "$odd" || fail "--sheet with an odd name ended with $?"
    [ -s "$odd" ] || fail "the odd name was not written as given: $(ls -b "$out")"

    # A full disk: status 1 and the system's reason; the old file byte for byte and nothing beside it.
    full=$out/full
    mkdir "$full"
    if mount -t tmpfs -o size=100k tmpfs "$full" 2>"$out/mount-error"; then
        trap 'umount "$full" 2>/dev/null || true' EXIT
        pdfseparate -f 2 -l 2 "$pdf" "$full/old.pdf"
        pdfinfo "$full/old.pdf" >/dev/null || fail "the old PDF is not a PDF"
        cp "$full/old.pdf" "$out/old-copy.pdf"
        for name in old.pdf new.pdf; do
            status=0
            "$program" --sheet "$full/$name" 2>"$out/error" || status=$?
            [ "$status" -eq 1 ] || fail "full disk, $name: status $status"
            [ "$(wc -l <"$out/error")" -eq 1 ] || fail "full disk, $name: not one line: $(cat "$out/error")"
            grep -qF "'$full/$name': No space left on device" "$out/error" || fail "full disk, $name: $(cat "$out/error")"
            [ "$(ls -A "$full")" = old.pdf ] || fail "full disk, $name: left $(ls -A "$full")"
            cmp -s "$full/old.pdf" "$out/old-copy.pdf" || fail "full disk, $name: the old PDF changed"
        done
        umount "$full"
        trap - EXIT
    else
        echo "sheet: no full disk checked, tmpfs could not be mounted: $(cat "$out/mount-error")"
    fi
    # In Japanese and Chinese: the texts read back as written, in ideographs, not in the radicals that
    # look like them (Noto CJK draws 方 and ⽅, U+2F45, with one glyph, and the PDF's text is named after
    # the glyphs), drawn in an embedded font that covers them (found through fontconfig), and the names
    # printed on the card as printed.
    radicals='import re, sys; found = sorted(set(re.findall("[\u2e80-\u2fdf]", sys.stdin.read()))); print(" ".join(f"U+{ord(c):04X}" for c in found))'
    LANGUAGE=ja LC_ALL=C.UTF-8 "$program" --sheet "$out/ja.pdf" 2>"$out/stderr" || fail "--sheet under ja ended with $?"
    [ ! -s "$out/stderr" ] || fail "--sheet under ja said: $(cat "$out/stderr")"
    pdftotext -enc UTF-8 -raw "$out/ja.pdf" "$out/ja.txt"
    ja=$(tr -d ' \n\t' <"$out/ja.txt")
    for part in "ジャンパの図" "シリアル番号" "設定者" "両方を終端" "ボーレート" "ポートの終端、A1" "黄色の円" "日付" "LDAO" "COMx" "X8"; do
        contains "$ja" "$part" || fail "the Japanese sheet lacks: $part"
    done
    found=$(python3 -c "$radicals" <"$out/ja.txt")
    [ -z "$found" ] || fail "the Japanese sheet's text has radicals: $found"
    ! contains "$ja" "The jumper drawings" || fail "the Japanese sheet has English headings"
    fonts=$(pdffonts "$out/ja.pdf")
    cjk=$(awk 'NR > 2 && $1 ~ /CJK/' <<<"$fonts")
    [ -n "$cjk" ] || fail "no CJK font in the Japanese sheet: $fonts"
    ! awk 'NR > 2 && $1 ~ /CJK/ && $(NF-4) != "yes"' <<<"$fonts" | grep -q . || fail "a CJK font is not embedded: $fonts"
    # Each language in its own face: Chinese text does not take the Japanese shapes.
    LANGUAGE=zh_CN LC_ALL=C.UTF-8 "$program" --sheet "$out/zh_CN.pdf" || fail "--sheet under zh_CN ended with $?"
    pdftotext -enc UTF-8 -raw "$out/zh_CN.pdf" "$out/zh_CN.txt"
    zh=$(tr -d ' \n\t' <"$out/zh_CN.txt")
    for part in "设置程序" "黄色圆圈" "第1页" "网络"; do
        contains "$zh" "$part" || fail "the Chinese sheet lacks: $part"
    done
    found=$(python3 -c "$radicals" <"$out/zh_CN.txt")
    [ -z "$found" ] || fail "the Chinese sheet's text has radicals: $found"
    fonts=$(pdffonts "$out/zh_CN.pdf" | awk 'NR > 2 && $1 ~ /CJK/ { print $1 }')
    [ -n "$fonts" ] && ! grep -qv 'CJKsc' <<<"$fonts" || fail "the Chinese sheet's CJK fonts: $fonts"
    echo "sheet: the command line passed"
) || exit 1

# File > Print... with Ctrl+P: the preview opens over the guide; Escape closes it, the guide stays.
# The guide runs in the folder the export dialog below starts in.
. "$here/session.sh"
export_dir=$out/export
mkdir -p "$export_dir"
(cd "$export_dir" && exec "$program") &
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

# File > Export Sheet as PDF... through the real file dialog: the question about replacing a file is
# about the name written, ".pdf" and all. "report" where report.pdf exists asks; No leaves it as it
# was and offers the dialog again; Yes replaces it. "fifo" beside a pipe of that name asks nothing
# and writes fifo.pdf, the pipe untouched.
if [ "$only" != preview ]; then
    dialog_name='^Export Sheet as PDF$'
    pdfseparate -f 2 -l 2 "$out/VELUM-4 settings.pdf" "$export_dir/report.pdf"
    cp "$export_dir/report.pdf" "$out/report-before.pdf"
    mkfifo "$export_dir/fifo"
    activate() { # window
        for _ in $(seq 20); do
            xdotool windowactivate --sync "$1" 2>/dev/null || true
            [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
            sleep 0.2
        done
        fail "the window $(xdotool getwindowname "$1" 2>/dev/null) could not be activated"
    }
    # Sets dialog to the file dialog opened from the menu.
    open_export() {
        activate "$window"
        xdotool key --clearmodifiers alt+f
        sleep 0.3
        xdotool key --clearmodifiers d
        dialog=$(find_shown 20 --name "$dialog_name") || fail "File > Export Sheet as PDF... opened no dialog"
    }
    # Types a name into the dialog's name field and presses Return; sets question to the window that
    # shows next with the dialog's title, or to nothing once the dialog has closed without one.
    type_name() { # name
        activate "$dialog"
        xdotool key --clearmodifiers ctrl+a
        xdotool type --delay 20 "$1"
        xdotool key --clearmodifiers Return
        for _ in $(seq 100); do
            question=$(xdotool search --onlyvisible --name "$dialog_name" 2>/dev/null | grep -vx "$dialog" | head -1 || true)
            [ -n "$question" ] && return 0
            xdotool search --onlyvisible --name "$dialog_name" >/dev/null 2>&1 || return 0
            sleep 0.1
        done
        fail "the dialog stayed after Return on $1"
    }
    # The question is the small window: the file dialog is far larger.
    question_of() { # window
        geometry "$1"
        [ "$H" -lt 300 ] || fail "the window after Return is not the question (${W}x$H)"
    }

    open_export
    type_name report
    [ -n "$question" ] || fail "no question about replacing report.pdf"
    question_of "$question"
    import -window root "$out/export-question.png"
    activate "$question"
    xdotool key --clearmodifiers n
    for _ in $(seq 50); do
        dialog=$(xdotool search --onlyvisible --name "$dialog_name" 2>/dev/null | grep -vx "$question" | head -1 || true)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "No did not bring the file dialog back"
    ! xdotool search --onlyvisible --name "$dialog_name" | grep -qx "$question" || fail "the question stayed after No"
    cmp -s "$export_dir/report.pdf" "$out/report-before.pdf" || fail "report.pdf changed after No"

    type_name report
    [ -n "$question" ] || fail "no question about replacing report.pdf the second time"
    question_of "$question"
    activate "$question"
    xdotool key --clearmodifiers y
    for _ in $(seq 100); do
        cmp -s "$export_dir/report.pdf" "$out/report-before.pdf" || break
        sleep 0.1
    done
    wait_closed "$dialog_name" "the dialog or the question stayed after Yes"
    # The same pages as the sheet written by --sheet above.
    [ "$(pdfinfo "$export_dir/report.pdf" | grep '^Pages:')" = "$(pdfinfo "$out/VELUM-4 settings.pdf" | grep '^Pages:')" ] \
        || fail "report.pdf is not the sheet after Yes"

    open_export
    type_name fifo
    [ -z "$question" ] || fail "a question about the pipe fifo, which is not replaced"
    for _ in $(seq 100); do
        [ -s "$export_dir/fifo.pdf" ] && break
        sleep 0.1
    done
    pdfinfo "$export_dir/fifo.pdf" >/dev/null 2>&1 || fail "fifo.pdf was not written: $(ls -A "$export_dir")"
    [ -p "$export_dir/fifo" ] || fail "the pipe fifo was replaced"
    [ "$(ls -A "$export_dir" | sort | tr '\n' ' ')" = "fifo fifo.pdf report.pdf " ] \
        || fail "the export folder holds $(ls -A "$export_dir")"

    # A link there is not replaced, nor asked about: the guide says why in a message box, and
    # Return closes it.
    echo precious >"$out/linked"
    ln -s "$out/linked" "$export_dir/link.pdf"
    open_export
    type_name link
    # The dialog closes, the sheet is made, then the box shows.
    [ -n "$question" ] || question=$(find_shown 20 --name "$dialog_name") || fail "no message box about the link"
    question_of "$question"
    import -window root "$out/export-refused.png"
    activate "$question"
    xdotool key --clearmodifiers Return
    wait_closed "$dialog_name" "the message box about the link stayed after Return"
    [ -L "$export_dir/link.pdf" ] && [ "$(cat "$out/linked")" = precious ] || fail "the link or its target was replaced"
    kill -0 $app || fail "the guide ended with the export"
fi
kill $app
echo "sheet: passed"
