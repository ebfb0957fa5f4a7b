#!/usr/bin/env bash
# Runs clang-tidy on the sources whose paths match a pattern, or on all of src: scripts/tidy.sh src/hud
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages
build dev vesk_platform_headers vesk_game_headers
run-clang-tidy-16 -quiet -p "$root/build/dev" "${@:-$root/src/}"
