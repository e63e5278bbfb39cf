#!/usr/bin/env bash
# Prints the figures the README quotes about building and testing, with the date they were taken:
# - the build steps of `./setup.sh run` from a clean build folder (Ninja's dry run of the program's
#   target, configured as setup.sh configures the release build);
# - given the saved output of `./setup.sh test` (`./setup.sh test 2>&1 | tee test.log`), the seconds
#   of each of its phases, of the whole run, and of the end-to-end scenarios.
# usage: tools/figures.sh [test log]
set -euo pipefail
cd "$(dirname "$0")/.."
log=${1:-}
[ -z "$log" ] || [ -r "$log" ] || { echo "figures: cannot read $log" >&2; exit 1; }

echo "Figures taken $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores, at commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)"

command -v ninja >/dev/null || { echo "figures: ninja is missing" >&2; exit 1; }
clean=$(mktemp -d)
trap 'rm -rf "$clean"' EXIT
cmake -S . -B "$clean" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
      -DSETUP_GUIDE_TESTS=OFF -DSETUP_GUIDE_BENCH=OFF >"$clean.configure.log" 2>&1 \
    || { cat "$clean.configure.log" >&2; rm -f "$clean.configure.log"; exit 1; }
rm -f "$clean.configure.log"
# Every command the program's target needs, which from a clean folder is every step the build takes
# (a dry run would stop at the re-check of the source globs).
steps=$(ninja -C "$clean" -t commands setup-guide | wc -l)
echo "./setup.sh run: ${steps:-0} build steps from a clean build folder"

[ -n "$log" ] || exit 0
# setup.sh announces each phase as "== name (at N s)"; a phase lasts until the next one starts.
sed -nE 's/^== (.*) \(at ([0-9]+) s\)$/\2\t\1/p' "$log" | awk -F'\t' '
    BEGIN { n = 0 }
    { at[n] = $1; names[n] = $2; n++ }
    END {
        if (n == 0) { print "figures: no phase lines in the log" > "/dev/stderr"; exit 1 }
        for (i = 0; i + 1 < n; i++) printf "./setup.sh test: %s: %d s\n", names[i], at[i + 1] - at[i]
        if (names[n - 1] == "all passed") printf "./setup.sh test: whole run: %d s\n", at[n - 1]
        else printf "./setup.sh test: the run stopped in the phase \"%s\" (started at %d s)\n", names[n - 1], at[n - 1]
    }'
# ctest's lines for the scenarios: "  3/22 Test  #7: e2e-soak ....   Passed  110.23 sec".
sed -nE 's/.*Test +#[0-9]+: (e2e[^ ]*) .* ([0-9.]+) sec$/\2\t\1/p' "$log" | awk -F'\t' '
    { count++; total += $1; if ($1 + 0 > longest) { longest = $1 + 0; name = $2 } }
    END {
        if (count) printf "./setup.sh test: %d end-to-end scenario runs, %.0f s together, the longest %s (%.0f s)\n", count, total, name, longest
    }'
# The scenario runner's count of retries (tests/e2e/run-scenarios.sh).
sed -nE 's/^== ([0-9]+ scenarios needed a retry.*)$/.\/setup.sh test: \1/p' "$log"
