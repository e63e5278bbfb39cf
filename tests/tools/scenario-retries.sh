#!/usr/bin/env bash
# The scenario runner of `./setup.sh test` on a made-up ctest folder: a scenario that passes at once,
# one that passes on its third attempt, one that always fails, and one whose name holds regular-
# expression characters. Every retry is announced with its output, and the end counts them.
# usage: tests/tools/scenario-retries.sh <runner> <work dir>
set -euo pipefail
runner=${1:?usage: scenario-retries.sh <runner> <work dir>}
work=${2:?usage: scenario-retries.sh <runner> <work dir>}
rm -rf "$work"
mkdir -p "$work"
fail() { echo "scenario-retries: $*" >&2; exit 1; }

# ctest reads a folder's CTestTestfile.cmake as it stands, no configuration needed.
cat >"$work/CTestTestfile.cmake" <<CTEST
add_test(steady "sh" "-c" "echo steady ran")
add_test(flaky "sh" "-c" "n=\\\$(cat $work/count 2>/dev/null || echo 0); n=\\\$((n + 1)); echo \\\$n > $work/count; echo flaky attempt \\\$n; [ \\\$n -ge 3 ]")
add_test(broken "sh" "-c" "echo broken says why; exit 1")
add_test(odd.name+ "sh" "-c" "echo odd ran")
CTEST

status=0
out=$("$runner" "$work" 3 2>&1) || status=$?
echo "$out"
[ "$status" -eq 1 ] || fail "a scenario failing every attempt must fail the run (status $status)"
grep -q "flaky attempt 1" <<<"$out" || fail "the failed attempt's output is not shown"
grep -qx "== retry: flaky failed on attempt 1 of 3 (its output above); running it again" <<<"$out" || fail "no retry line for flaky's first attempt"
grep -qx "== retry: flaky failed on attempt 2 of 3 (its output above); running it again" <<<"$out" || fail "no retry line for flaky's second attempt"
grep -qx "== retry: flaky passed on attempt 3 of 3" <<<"$out" || fail "flaky's pass on a retry is not named"
[ "$(grep -c "broken says why" <<<"$out")" -eq 3 ] || fail "broken's output is not shown for each of its three attempts"
grep -qx "== retry: broken failed on every attempt (3)" <<<"$out" || fail "broken's last failure is not named"
grep -q "== retry: steady" <<<"$out" && fail "steady passed at once and must not be counted"
grep -q "== retry: odd" <<<"$out" && fail "odd.name+ passed at once and must not be counted"
grep -Eq "Test +#4: odd\.name\+ .*Passed" <<<"$out" || fail "a name with regular-expression characters did not run"
grep -qx "== 2 scenarios needed a retry: flaky broken" <<<"$out" || fail "the count of retried scenarios is wrong"
grep -qx "== 1 scenarios failed every attempt: broken" <<<"$out" || fail "the failed scenario is not named"

# The exact name only: "odd.name+" as a pattern would also match "odd-name" and run it.
rm -f "$work/count"
cat >"$work/CTestTestfile.cmake" <<'CTEST'
add_test(odd.name+ "sh" "-c" "echo odd ran")
add_test(odddname "sh" "-c" "true")
CTEST
out=$("$runner" "$work" 3 2>&1) || fail "two passing scenarios failed the run: $out"
[ "$(grep -Ec "Test +#2: odddname .*Passed" <<<"$out")" -eq 1 ] || fail "a pattern ran another scenario than the one named: $out"
grep -qx "== 0 scenarios needed a retry" <<<"$out" || fail "a clean run must say no retry was needed"
echo "scenario-retries: passed"
