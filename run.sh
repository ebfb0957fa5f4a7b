#!/usr/bin/env bash
# Builds Vesk and runs it. The arguments go to the program; the app defaults to the example game.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

# Note which options were given, and whether an app was.
declare -A given=()
arguments=("$@")
while (($# > 0)); do
    case $1 in
        --data | --level | --size | --frames | --fixed-step | --input | --screenshot | --call)
            given[$1]=1
            shift
            ;;
        -*) given[${1%%=*}]=1 ;;
        *) given[app]=1 ;;
    esac
    shift || break
done

# add_default OPTION VALUE: fails when the option was given.
add_default() {
    [[ ! -v given[$1] ]] && arguments=("$1" "$2" "${arguments[@]}")
}

# A headless run has no window to close, so it ends by itself and leaves its last frame.
add_headless_defaults() {
    if [[ ! -v given[app] && ! -v given[--level] && ! -v given[--size] ]]; then
        # Log in as a new player, and walk into the village.
        if add_default --input "$root/tests/example/replay/stroll.json"; then
            rm -rf "$root/build/stroll"
            add_default --data "$root/build/stroll" || true
        fi
    fi
    add_default --frames 125 || true
    add_default --fixed-step 0.05 || true
    if add_default --screenshot "$root/build/screenshot.png"; then
        screenshot=$root/build/screenshot.png
    fi
}

install_packages
build release vesk village_art

[[ -v given[app] ]] || arguments=("$root/examples/village" "${arguments[@]}")
screenshot=
# A call is headless by itself, and runs one frame unless the options say otherwise.
if [[ ! -v given[--call] && ! -v given[--help] ]]; then
    if [[ ! -v given[--headless] && -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
        echo "There is no display, so this run is headless."
        arguments=(--headless "${arguments[@]}")
        given[--headless]=1
    fi
    [[ ! -v given[--headless] ]] || add_headless_defaults
fi

"$root/build/release/vesk" "${arguments[@]}"
[[ -z $screenshot ]] || echo "The last frame is in $screenshot"
