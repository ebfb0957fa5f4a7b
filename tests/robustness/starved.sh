#!/usr/bin/env bash
# starved.sh PROGRAM ADDRESS-SPACE-BYTES: the system runs out before the scripts' budget does, which
# here is far larger than the limit. A script makes empty objects without end, and stores how many
# now and then; the program must end at once with one line that says so and its own status, not with
# a signal or a success, and sync the preferences after that line, so that the last change lasts.
set -euo pipefail
if (($# != 2)); then
    echo "usage: starved.sh PROGRAM ADDRESS-SPACE-BYTES" >&2
    exit 2
fi
program=$1
limit=$2
command -v strace >/dev/null || { echo "strace is needed" >&2; exit 1; }
source "$(dirname "$0")/limited-app.sh"
cat >"$scripts/PreStart.lua" <<'END'
tabDisplaySettings = {}
function ResOnSetBundle() end
function prestart(game)
    print("started")
    local kept = {}
    for count = 1, 100000000 do
        kept[count] = ResManager:CreateEmptyObject("Hoarded")
        if count % 1000 == 0 then
            PlayerPrefs:SetString("count", count)
        end
    end
    print("never ends")
end
END

status=0
strace -f -qq -o "$folder/trace" -e trace=pwrite64,fdatasync,write,exit_group \
    prlimit --as="$limit" "$program" "$folder/app" --headless --frames 100 --data "$folder/data" \
    >"$folder/log" 2>&1 || status=$?
tail -n 5 "$folder/log"
echo "status $status"
[ "$status" -eq 3 ]
grep -qx 'started' "$folder/log"
[ "$(grep -c 'out of memory' "$folder/log")" -eq 1 ]
if grep -q 'never ends\|could not be' "$folder/log"; then exit 1; fi

# Some change was written, and the line is followed by a sync before the end.
grep -q 'pwrite64(' "$folder/trace"
awk '/write\(2, "error: out of memory/ { said = 1 }
     said && /fdatasync\(/ && / = 0$/ { synced = 1 }
     /exit_group\(3\)/ { ended = said && synced }
     END { exit ended ? 0 : 1 }' "$folder/trace" || {
    echo "no sync between the line and the end:"
    grep -A5 'out of memory' "$folder/trace" | head -n 10
    exit 1
}
