#!/usr/bin/env bash
# usage: allocation-failures.sh TESTS_PROGRAM FILE.test.lua...
# Fails the Nth allocation of the scripts' memory, once and from N on, for every N over the start-up
# (on the first file) and over each file's own allocations, and classifies each run. A run is
# unsound when it panics, aborts, hangs, lets an exception escape, ends in std::terminate, has a
# sanitizer report, drops a refusal that the script should have got, or leaves an object unbound.
# Where a stretch has more than VESK_SWEEP_MOST allocations (400), that many are sampled with the
# seed VESK_SWEEP_SEED (1). VESK_SWEEP_JOBS runs side by side (half the cores), each for at most
# VESK_SWEEP_SECONDS (120). See docs/testing.md.
set -uo pipefail

# One run: prints its class, or "sound", and what shows it.
if [ "${1:-}" = --run ]; then
    program=$2 file=$3 mode=$4 nth=$5
    log=$(VESK_FAIL_ALLOCATION=$nth VESK_FAIL_MODE=$mode \
        timeout --kill-after=10 "${VESK_SWEEP_SECONDS:-120}" "$program" "$file" 2>&1)
    status=$?
    report=$(grep -a -m1 '^allocations: ' <<<"$log")
    unraised=$(sed -nE 's/.*, of which ([0-9]+) did not reach the script$/\1/p' <<<"$report")
    first() { grep -a -m1 -E "$1" <<<"$log"; }
    # What led to an abort first: the sanitizers report an abort too.
    if shown=$(first 'Lua Panic|PANIC: unprotected'); then
        class="a panic"
    elif shown=$(first 'terminate called after throwing|an exception escaped the frame'); then
        class="an escaped exception"
    elif shown=$(first 'terminate called'); then
        class="std::terminate"
    elif shown=$(grep -a -m1 -E 'ERROR: [A-Za-z]+Sanitizer|WARNING: ThreadSanitizer|runtime error:' \
        <<<"$log" | grep -v 'Sanitizer: ABRT on'); then
        class="a sanitizer report"
    elif ((status == 124 || status == 137)); then
        class="a hang" shown="still running after ${VESK_SWEEP_SECONDS:-120} s"
    elif ((status >= 128)) || [ -z "$report" ] || grep -aq 'Sanitizer: ABRT on' <<<"$log"; then
        class="an abort" shown="status $status: $(tail -n 1 <<<"$log")"
    elif shown=$(first 'PushThis Failed'); then
        class="an object made but never bound"
    elif ((${unraised:-0} > 0)); then
        class="an error logged where the script got success"
        shown="$report; $(grep -a -m1 -E '^(warning|error|FAILED)' <<<"$log")"
    else
        class=sound shown=
    fi
    printf '%s\t%s\t%s\t%s\t%s\n' "$class" "$file" "$mode" "$nth" "$shown"
    exit 0
fi

program=$1
shift
if (($# == 0)); then
    echo "usage: allocation-failures.sh TESTS_PROGRAM FILE.test.lua..." >&2
    exit 2
fi
most=${VESK_SWEEP_MOST:-400}
seed=${VESK_SWEEP_SEED:-1}
jobs=${VESK_SWEEP_JOBS:-$((($(nproc) + 1) / 2))}
export ASAN_OPTIONS=${ASAN_OPTIONS:-handle_abort=1:malloc_context_size=5:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# The numbers from FROM to TO, or MOST of them picked with the seed, in order.
stretch() {
    awk -v from="$1" -v to="$2" -v most="$most" -v seed="$seed" 'BEGIN {
        count = to - from + 1
        if (count <= 0) exit
        srand(seed)
        for (n = from; n <= to; n++) {
            if (count <= most || rand() * (to - n + 1) < most - taken) { print n; taken++ }
        }
    }'
}

runs=$(mktemp)
trap 'rm -f "$runs"' EXIT
counted_files=0
for file in "$@"; do
    report=$(VESK_FAIL_ALLOCATION=0 timeout 600 "$program" "$file" 2>&1 | grep -a -m1 '^allocations: ')
    start_up=$(sed -nE 's/^allocations: ([0-9]+) at start-up.*/\1/p' <<<"$report")
    total=$(sed -nE 's/^allocations: [0-9]+ at start-up, ([0-9]+) in all.*/\1/p' <<<"$report")
    if [ -z "$total" ]; then
        echo "FAILED: $file gave no count of its allocations"
        exit 1
    fi
    echo "$file: $start_up allocations at start-up, $((total - start_up)) of its own"
    from=$((start_up + 1))
    ((counted_files == 0)) && from=1
    counted_files=$((counted_files + 1))
    for mode in once on; do
        stretch "$from" "$total" | sed "s|^|$file $mode |" >>"$runs"
    done
done

results=$(xargs -P "$jobs" -L 1 "$0" --run "$program" <"$runs")
total_runs=$(grep -c . <<<"$results")
unsound=$(grep -v '^sound' <<<"$results" | grep -c .)
grep -v '^sound' <<<"$results" | sort -t$'\t' -k1,1 -k2,2 -k4,4n |
    awk -F'\t' '{ printf "UNSOUND, %s: %s at %s (%s): %s\n", $1, $2, $4, $3 == "on" ? "from then on" : "once", $5 }'
grep -v '^sound' <<<"$results" | cut -f1 | sort | uniq -c | sed 's/^ */  /'
echo "allocation failures: $total_runs runs, $unsound unsound"
((total_runs > 0 && unsound == 0))
