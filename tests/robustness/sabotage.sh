#!/usr/bin/env bash
# usage: sabotage.sh PROGRAM SEED CALLS [FILE.test.lua...]
# Runs script tests, by default all, under the hostile driver. See docs/testing.md.
set -uo pipefail

program=$1
export VESK_HOSTILE_SEED=$2 VESK_HOSTILE_CALLS=$3
shift 3
# A hang ends with a stack trace, and runaway memory long before the machine suffers.
export ASAN_OPTIONS=handle_abort=1:hard_rss_limit_mb=2500:max_allocation_size_mb=1000
# Without a trace, speed counts for more than knowing where a block was freed.
[ -n "${VESK_HOSTILE_TRACE:-}" ] || ASAN_OPTIONS+=:malloc_context_size=0:detect_stack_use_after_return=0:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1
patience=${VESK_HOSTILE_SECONDS:-600}

if [ $# -eq 0 ]; then
    mapfile -t files < <(find "$(dirname "$0")/.." -name '*.test.lua' -not -path '*/robustness/*' | sort)
    set -- "${files[@]}"
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
for file in "$@"; do
    if timeout --signal=ABRT "$patience" "$program" --sabotage "$file" >"$log" 2>&1; then
        echo "$file: $(grep -a '^hostile:' "$log")"
    else
        echo "FAILED: $file with seed $VESK_HOSTILE_SEED"
        grep -a -m1 -B15 -A40 -E 'runtime error|Sanitizer|^FAILED' "$log" || tail -n 40 "$log"
        status=1
    fi
done
exit $status
