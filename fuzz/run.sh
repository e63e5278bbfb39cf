#!/usr/bin/env bash
# Runs every fuzz target for a while on its committed corpus and dictionary; fails on the first
# crash, leak, timeout or memory blow-up. Targets run side by side, one per core. New inputs go to
# a scratch corpus under the build directory, never into the committed one.
#   fuzz/run.sh BUILD_DIR [SECONDS_EACH] [TARGET...]     (default 30 s, every target)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-30}
shift $(($# < 2 ? $# : 2))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(layout_parser layout_load rtf rtf_document jpeg font_face)

declare -A dict=([layout_parser]=layout [layout_load]=layout [rtf]=rtf [rtf_document]=rtf [jpeg]=jpeg [font_face]=font_face)
# The RTF targets share one corpus.
declare -A corpus=([rtf_document]=rtf)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../tests/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen

# One target per core at a time; each writes its own log, read back in order once all are done.
fuzz_one() { # target
    local t=$1 work="$build/fuzz-work/$1"
    mkdir -p "$work/corpus" "$work/artifacts"
    local rc=0
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -max_len=131072 \
        -dict="$here/dict/${dict[$t]}.dict" -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
        "$work/corpus" "$here/corpus/${corpus[$t]:-$t}" >"$work/log" 2>&1 || rc=$?
    echo "$rc" >"$work/status"
}

slots=$(nproc 2>/dev/null || echo 1)
for t in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do wait -n || true; done
    echo "== fuzz_$t for ${seconds}s"
    rm -f "$build/fuzz-work/$t/status"
    fuzz_one "$t" &
done
wait

status=0
for t in "${targets[@]}"; do
    work="$build/fuzz-work/$t"
    if [ "$(cat "$work/status" 2>/dev/null)" != 0 ]; then
        tail -n 60 "$work/log"
        echo "fuzz_$t failed; the input is in $work/artifacts/ (add it to fuzz/corpus/$t once fixed)" >&2
        status=1
    else
        echo "fuzz_$t: $(grep -E "^stat::number_of_executed_units" "$work/log" || echo done)"
    fi
done
exit $status
