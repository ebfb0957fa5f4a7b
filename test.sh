#!/usr/bin/env bash
# Builds Vesk and runs every test. The arguments go to CTest: ./test.sh -R Scene
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release
run_tests release "$@"
