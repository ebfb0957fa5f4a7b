#!/usr/bin/env bash
# Plays stroll.json twice with the program given. Both runs must end with the hero in the right
# place, the same log and the same picture.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$here/../../../examples/village" "$work/app"
cat "$here/Witness.lua" >> "$work/app/Resources/Scripts/Tovin/PreStart.lua"

for run in first second; do
    rm -rf "$work/data"
    "$program" "$work/app" --data "$work/data" --headless --strict --fixed-step 0.05 --frames 125 \
        --input "$here/stroll.json" --screenshot "$work/$run.png" > "$work/$run.log"
done
diff "$work/first.log" "$work/second.log"
cmp "$work/first.png" "$work/second.png"

grep '^Ada is at' "$work/first.log" | tail -1 | awk '
    { print; x = $4 + 0; z = $5 + 0 }
    END { exit (x - 1.75) ^ 2 + (z + 17.7) ^ 2 > 0.25 }'
