#!/usr/bin/env bash
# Runs clang-tidy on the sources whose paths match a pattern, or on all of src: scripts/tidy.sh src/hud
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages
build dev vesk_platform_headers vesk_game_headers
# For each file, clang-tidy counts the warnings that it leaves out, those of the system's headers,
# in a line of their own; the project's own warnings are shown whole.
run-clang-tidy-16 -quiet -p "$root/build/dev" "${@:-$root/src/}" 2>&1 |
    { grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; }
