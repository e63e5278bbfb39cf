#!/usr/bin/env bash
# Runs every ctest entry of a folder one at a time, each up to `tries` times until it passes, and
# makes every retry visible: a failed attempt is announced with the scenario's name and the attempt,
# after its output, and the end of the run counts the scenarios that needed a retry and names them.
# A scenario that passes only on a retry is flaky, a fault to find, not a pass to forget.
# usage: tests/e2e/run-scenarios.sh <ctest folder> [tries]   (status 1 when one failed every time)
set -uo pipefail
dir=${1:?usage: run-scenarios.sh <ctest folder> [tries]}
tries=${2:-3}

mapfile -t names < <(ctest --test-dir "$dir" -N | sed -nE 's/^ *Test +#[0-9]+: (.+)$/\1/p')
[ ${#names[@]} -gt 0 ] || { echo "scenarios: none found in $dir" >&2; exit 1; }

retried=()
failed=()
for name in "${names[@]}"; do
    for ((attempt = 1; attempt <= tries; attempt++)); do
        # The name as a whole, its regular-expression characters escaped.
        pattern="^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$name")\$"
        if ctest --test-dir "$dir" --output-on-failure --tests-regex "$pattern" 2>&1; then
            [ "$attempt" -eq 1 ] || echo "== retry: $name passed on attempt $attempt of $tries"
            break
        fi
        [ "$attempt" -eq 1 ] && retried+=("$name")
        if [ "$attempt" -lt "$tries" ]; then
            echo "== retry: $name failed on attempt $attempt of $tries (its output above); running it again"
        else
            echo "== retry: $name failed on every attempt ($tries)"
            failed+=("$name")
        fi
    done
done

echo "== ${#retried[@]} scenarios needed a retry${retried[*]:+: ${retried[*]}}"
[ ${#failed[@]} -eq 0 ] || { echo "== ${#failed[@]} scenarios failed every attempt: ${failed[*]}"; exit 1; }
