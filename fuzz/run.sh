#!/usr/bin/env bash
# Builds the fuzz targets and runs them, four at a time: run.sh [SECONDS [TARGET...]]
# Each target's corpus, log and findings are kept in build/fuzz/runs/TARGET. A target fails when it
# finds a fault, and when it ran no input at all.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

all_targets=(templates gltf bundles markup index serialized version buffer)
seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]} > 0)) || targets=("${all_targets[@]}")
if [[ ! $seconds =~ ^[0-9]+$ ]]; then
    echo "usage: fuzz/run.sh [SECONDS [TARGET...]], where the targets are: ${all_targets[*]}" >&2
    exit 2
fi
for target in "${targets[@]}"; do
    if ! printf '%s\n' "${all_targets[@]}" | grep -qxF -- "$target"; then
        echo "no such target: $target; the targets are: ${all_targets[*]}" >&2
        exit 2
    fi
done

run_target() {
    local target=$1 folder=$root/build/fuzz/runs/$1
    mkdir -p "$folder/corpus" "$folder/tmp"
    if ! python3 -B "$root/fuzz/seeds.py" "$target" "$folder/corpus"; then
        echo "$target: FAILED, it has no seeds"
        return 1
    fi
    if VESK_FUZZ_TARGET=$target TMPDIR=$folder/tmp LP_NUM_THREADS=0 nice "$root/build/fuzz/vesk_fuzz" \
        -max_total_time="$seconds" -max_len=8192 -timeout=25 -rss_limit_mb=4096 -detect_leaks=0 \
        -entropic=0 -purge_allocator_interval=-1 \
        -artifact_prefix="$folder/" "$folder/corpus" >"$folder/log" 2>&1; then
        local summary runs
        summary=$(grep -a '^Done [0-9]* runs' "$folder/log")
        runs=$(sed -E 's/^Done ([0-9]+) runs.*/\1/' <<<"$summary")
        if ((${runs:-0} == 0)); then
            echo "$target: FAILED, it ran no input; see $folder/log"
            return 1
        fi
        echo "$target: $summary"
        rm -rf "$folder/tmp"
    else
        echo "$target: FAILED, see $folder/log"
        grep -a -m1 -A12 -E '^==[0-9]+==|runtime error|^SUMMARY' "$folder/log" | sed 's/^/    /'
        return 1
    fi
}

install_packages
build fuzz vesk_fuzz
# Touching fresh pages is what takes the time, so the allocator is told to reuse its own.
export ASAN_OPTIONS=quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1
export root seconds UBSAN_OPTIONS=print_stacktrace=1
export -f run_target
results=$(mktemp)
trap 'rm -f "$results"' EXIT
printf '%s\n' "${targets[@]}" | xargs -P 4 -I {} bash -c 'run_target {} || true' | tee "$results"
failed=$(grep -c '^[a-z]*: FAILED' "$results" || true)
echo "$((${#targets[@]} - failed)) passed, $failed failed"
((failed == 0))
