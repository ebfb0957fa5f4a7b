#!/usr/bin/env bash
# usage: sabotage.sh PROGRAM SEED CALLS [FILE.test.lua...]
# Runs script tests under the hostile driver, by default every one outside tests/robustness, which
# runs it in its own way. VESK_HOSTILE_JOBS of them run side by side (one by default), and no more than
# the memory that is free holds at the limit each may reach. It fails when any test fails, and when
# nothing ran: no test found, or a test in which the driver made no call. See docs/testing.md.
set -uo pipefail

if (($# < 3)); then
    echo "usage: sabotage.sh PROGRAM SEED CALLS [FILE.test.lua...]" >&2
    exit 2
fi
program=$1
export VESK_HOSTILE_SEED=$2 VESK_HOSTILE_CALLS=$3
shift 3
# A hang ends with a stack trace, and runaway memory long before the machine suffers.
most_megabytes=2500
export ASAN_OPTIONS=handle_abort=1:hard_rss_limit_mb=$most_megabytes:max_allocation_size_mb=1000
# Without a trace, speed counts for more than knowing where a block was freed.
[ -n "${VESK_HOSTILE_TRACE:-}" ] || ASAN_OPTIONS+=:malloc_context_size=0:detect_stack_use_after_return=0:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1
patience=${VESK_HOSTILE_SECONDS:-600}
jobs=${VESK_HOSTILE_JOBS:-1}
free_megabytes=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null)
if [ -n "$free_megabytes" ] && ((jobs * most_megabytes > free_megabytes)); then
    jobs=$((free_megabytes / most_megabytes > 1 ? free_megabytes / most_megabytes : 1))
fi

if [ $# -eq 0 ]; then
    tests=$(cd "$(dirname "$0")/.." && pwd)
    mapfile -t files < <(find "$tests" -path "$tests/robustness" -prune -o -name '*.test.lua' -print |
        sort)
    ((${#files[@]} > 0)) && set -- "${files[@]}"
fi
files=("$@")

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

run_one() {
    timeout --signal=ABRT "$patience" "$program" --sabotage "$2" >"$results/$1.log" 2>&1
    # Renamed into place, so that the status is never seen half written.
    echo $? >"$results/$1.code" && mv "$results/$1.code" "$results/$1.status"
}

passed=0 failed=0 calls=0 reported=0
# Tells of each test in the order given, as soon as it and those before it have ended.
report_ended() {
    local index file log summary made
    while ((reported < ${#files[@]})) && [ -f "$results/$reported.status" ]; do
        index=$reported file=${files[$reported]#"$PWD/"} log=$results/$reported.log
        summary=$(grep -a -m1 '^hostile:' "$log")
        made=$(sed -nE 's/^hostile: ([0-9]+) calls.*/\1/p' <<<"$summary")
        if [ "$(cat "$results/$index.status")" -eq 0 ] && ((${made:-0} > 0)); then
            echo "$file: $summary"
            passed=$((passed + 1))
            calls=$((calls + made))
        elif [ "$(cat "$results/$index.status")" -eq 0 ] && [ -n "$made" ]; then
            echo "FAILED: $file with seed $VESK_HOSTILE_SEED: the driver made no call"
            failed=$((failed + 1))
        else
            echo "FAILED: $file with seed $VESK_HOSTILE_SEED"
            grep -a -m1 -B15 -A40 -E 'runtime error|Sanitizer|^FAILED' "$log" || tail -n 40 "$log"
            failed=$((failed + 1))
        fi
        reported=$((reported + 1))
    done
}

for index in "${!files[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n
        report_ended
    done
    run_one "$index" "${files[$index]}" &
done
wait
report_ended

echo "hostile calls in all: $calls"
echo "$passed passed, $failed failed"
if ((passed + failed == 0)); then
    echo "FAILED: no script test was found"
    exit 1
fi
((failed == 0))
