#!/usr/bin/env bash
# The sweep tells each way in which a run is unsound, and fails for them; a sound run passes.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sweep=$here/../allocation-failures.sh
output=$(VESK_SWEEP_SECONDS=3 VESK_SWEEP_JOBS=9 "$sweep" "$here/unsound-host.sh" any.test.lua 2>&1)
status=$?
echo "$output"
failed=0
expect() {
    if ! grep -qxF -- "$1" <<<"$output"; then
        echo "FAILED: no line: $1"
        failed=1
    fi
}
for class in "a panic" "an abort" "a sanitizer report" "a hang" "an escaped exception" \
    "std::terminate" "an error logged where the script got success" \
    "an object made but never bound"; do
    expect "  2 $class"
done
expect "allocation failures: 18 runs, 16 unsound"
[ "$(tail -n 1 <<<"$output")" = "allocation failures: 18 runs, 16 unsound" ] || {
    echo "FAILED: the count is not the last line"
    failed=1
}
((status != 0)) || {
    echo "FAILED: the sweep passed"
    failed=1
}
((failed == 0)) && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
((failed == 0))
