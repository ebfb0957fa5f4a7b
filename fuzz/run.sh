#!/usr/bin/env bash
# Builds the fuzz targets and runs them, four at a time: run.sh [SECONDS [TARGET...]]
# Each target's corpus, log and findings are kept in build/fuzz/runs/TARGET.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]} > 0)) || targets=(templates gltf bundles markup index serialized version buffer)

run_target() {
    local target=$1 folder=$root/build/fuzz/runs/$1
    mkdir -p "$folder/corpus" "$folder/tmp"
    python3 -B "$root/fuzz/seeds.py" "$target" "$folder/corpus" || return
    if VESK_FUZZ_TARGET=$target TMPDIR=$folder/tmp LP_NUM_THREADS=0 nice "$root/build/fuzz/vesk_fuzz" \
        -max_total_time="$seconds" -max_len=8192 -timeout=25 -rss_limit_mb=4096 -detect_leaks=0 \
        -entropic=0 -purge_allocator_interval=-1 \
        -artifact_prefix="$folder/" "$folder/corpus" >"$folder/log" 2>&1; then
        echo "$target: $(grep '^Done' "$folder/log")"
        rm -rf "$folder/tmp"
    else
        echo "$target: FAILED, see $folder/log"
        return 1
    fi
}

install_packages
build fuzz vesk_fuzz
# Touching fresh pages is what takes the time, so the allocator is told to reuse its own.
export ASAN_OPTIONS=quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1
export root seconds UBSAN_OPTIONS=print_stacktrace=1
export -f run_target
printf '%s\n' "${targets[@]}" | xargs -P 4 -I {} bash -c 'run_target {}'
