#!/usr/bin/env bash
# Builds the benchmarks and prints each figure beside its floor: ./benchmark.sh [--once] [TEXT]
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release vesk vesk_benchmarks village_art
"$root/build/release/vesk_benchmarks" "$@"
