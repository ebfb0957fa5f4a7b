#!/usr/bin/env bash
# mistakes.sh PROGRAM SCRIPT-TESTS: what a newcomer's first mistakes get from the program, the
# script tests and the robustness scripts: the status that the docs give, and a line on standard
# error that says plainly what is wrong, with nothing else there.
set -uo pipefail
if (($# != 2)); then
    echo "usage: mistakes.sh PROGRAM SCRIPT-TESTS" >&2
    exit 2
fi
program=$1
script_tests=$2
robustness=$(cd "$(dirname "$0")/../robustness" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/empty"
failures=0
passes=0

# expect STATUS ERROR-LINE COMMAND...: the command ends with that status, standard error holds one
# line that begins with the text, and a failure writes nothing on standard output.
expect() {
    local status=$1 line=$2
    shift 2
    "$@" >"$folder/out" 2>"$folder/err"
    local got=$?
    local errors
    errors=$(grep -c '' "$folder/err")
    if ((got != status)) || ((errors != 1)) || ! head -n 1 "$folder/err" | grep -qF -- "$line" ||
        { ((status != 0)) && [[ -s $folder/out ]]; }; then
        echo "FAILED: $*: status $got, expected $status with one line; on standard error:"
        cat "$folder/err"
        echo "and on standard output:"
        cat "$folder/out"
        ((++failures))
    else
        ((++passes))
    fi
}

expect 1 "error: there is no display; try --headless" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    "$program" "$folder/empty" --data "$folder/data" --frames 1
expect 1 "FAILED: cannot read $folder/nosuch.test.lua" "$script_tests" "$folder/nosuch.test.lua"
expect 2 "usage: sabotage.sh PROGRAM SEED CALLS" "$robustness/sabotage.sh"
expect 2 "usage: greedy.sh PROGRAM" "$robustness/greedy.sh"
expect 2 "usage: hoarder.sh PROGRAM" "$robustness/hoarder.sh"
expect 2 "usage: hoarder.sh PROGRAM" "$robustness/hoarder.sh" "$program" hoard 3000000000
expect 2 "usage: starved.sh PROGRAM" "$robustness/starved.sh"

# An app without scripts runs on, and says why it has none before the complaints that follow.
"$program" "$folder/empty" --headless --data "$folder/data" --frames 1 >/dev/null 2>"$folder/err"
said="error: $folder/empty/Resources/Scripts: there is no such folder or zip file"
if ! head -n 1 "$folder/err" | grep -qxF "$said"; then
    echo "FAILED: an app without scripts did not say so first:"
    cat "$folder/err"
    ((++failures))
else
    ((++passes))
fi

echo "$passes passed, $failures failed"
((failures == 0))
