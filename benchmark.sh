#!/usr/bin/env bash
# Builds the benchmarks and prints each figure beside its floor: ./benchmark.sh [--once] [TEXT]
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release vesk_benchmarks
"$root/build/release/vesk_benchmarks" "$@"
