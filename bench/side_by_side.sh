#!/usr/bin/env bash
# The guide against a bare Qt window showing the same photograph, both maximised under openbox on
# a private 1280x1024 Xvfb, started in turn: time to the photograph on the screen and resident
# memory 4 s after the start, medians and ratios.
# usage: bench/side_by_side.sh [BUILD_DIR [ROUNDS]]   (defaults: build, 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-7}
for target in setup-guide bare_window side_by_side; do
    [ -x "$build/$(case $target in setup-guide) echo app ;; *) echo bench ;; esac)/$target" ] \
        || { echo "side_by_side: $target is not built in $build (cmake --build $build --target side_by_side)"; exit 1; }
done
out=$(mktemp -d)
E2E_SCREEN=1280x1024 . "$root/tests/e2e/session.sh"
trap 'kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true; rm -rf "$out"' EXIT
# A runtime directory of its own: the guide's one-copy lock and socket stay out of the desktop's.
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$build/bench/side_by_side" "$rounds" "$root/assets/card.jpg" "$build/app/setup-guide" "$build/bench/bare_window"
