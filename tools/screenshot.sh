#!/usr/bin/env bash
# Makes the README's screenshot: runs the guide under Xvfb with a window manager (the end-to-end
# test), hovering a termination circle while the guided tour's popup is open.
# usage: tools/screenshot.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$(mktemp -d)
tests/e2e/e2e.sh "$build/app/setup-guide" "$out"
cp "$out/e2e-hover.png" docs/screenshot.png
rm -rf "$out"
echo "docs/screenshot.png written"
