#!/usr/bin/env bash
# starved.sh PROGRAM ADDRESS-SPACE-BYTES: the system runs out before the scripts' budget does, which
# here is far larger than the limit. A script makes empty objects without end; the program must end
# at once with one line that says so and its own status, not with a signal or a success.
set -euo pipefail
if (($# != 2)); then
    echo "usage: starved.sh PROGRAM ADDRESS-SPACE-BYTES" >&2
    exit 2
fi
program=$1
limit=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

scripts="$folder/app/Resources/Scripts/Tovin"
mkdir -p "$scripts"
echo '{"scriptMemory": 65536}' >"$folder/app/app.json"
cat >"$scripts/PreStart.lua" <<'END'
tabDisplaySettings = {}
function ResOnSetBundle() end
function prestart(game)
    print("started")
    local kept = {}
    for count = 1, 100000000 do
        kept[count] = ResManager:CreateEmptyObject("Hoarded")
    end
    print("never ends")
end
END

status=0
prlimit --as="$limit" "$program" "$folder/app" --headless --frames 100 --data "$folder/data" \
    >"$folder/log" 2>&1 || status=$?
tail -n 5 "$folder/log"
echo "status $status"
[ "$status" -eq 3 ]
grep -qx 'started' "$folder/log"
[ "$(grep -c 'out of memory' "$folder/log")" -eq 1 ]
if grep -q 'never ends' "$folder/log"; then exit 1; fi
