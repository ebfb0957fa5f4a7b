#!/usr/bin/env bash
# unmatched.sh PROGRAM FILE: a part of a name that no case of the file holds fails, and says so.
set -uo pipefail
output=$("$1" "$2" "no case is named so")
status=$?
echo "$output"
[[ $status -ne 0 ]] && grep -qx "FAILED: no case's name holds \"no case is named so\"" <<<"$output"
