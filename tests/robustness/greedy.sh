#!/usr/bin/env bash
# greedy.sh PROGRAM [ADDRESS-SPACE-BYTES]: a script takes all the memory that it can get, in two
# rounds of pcall loops, lets go of the last round, then loads a level and quits. It must get "not
# enough memory" while the host keeps enough to load the level and to quit cleanly, with no
# warning. The level's objects count against the same budget, so the script makes room for them. Without a limit on the
# address space (the address and thread sanitizers reserve terabytes of it), only the scripts'
# budget holds them.
set -euo pipefail
if (($# < 1 || $# > 2)); then
    echo "usage: greedy.sh PROGRAM [ADDRESS-SPACE-BYTES]" >&2
    exit 2
fi
program=$1
limit=${2:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

mkdir -p "$folder/app/Resources/Scripts/Tovin" "$folder/app/Levels"
cat >"$folder/app/Resources/Scripts/Tovin/PreStart.lua" <<'END'
tabDisplaySettings = {}
function ResOnSetBundle() end

local hoard = {}
local function Hoard(size)
    local piece = string.rep("x", size)
    for count = 1, math.huge do
        hoard[#hoard + 1] = piece .. count
    end
end

function prestart(game)
    for _, size in ipairs({1000000, 10000}) do
        print("hoarded", size, pcall(Hoard, size))
    end
    for count = #hoard, #hoard // 2, -1 do
        hoard[count] = nil
    end
    collectgarbage()
    game:LoadLevel("Square", function(done, name)
        print("loaded", done, name, #hoard)
        game:Quit()
    end)
end
END
{
    printf '{"objects": ['
    for i in $(seq 2000); do printf '{"name": "Object %d", "children": [{"name": "Part"}]},\n' "$i"; done
    printf '{"name": "Last"}]}'
} >"$folder/app/Levels/Square.json"

run=("$program" "$folder/app" --headless --strict --frames 100 --data "$folder/data")
[ -z "$limit" ] || run=(prlimit --as="$limit" "${run[@]}")
status=0
"${run[@]}" >"$folder/log" 2>&1 || status=$?
cat "$folder/log"
[ "$status" -eq 0 ]
grep -q '^hoarded,1000000,False,not enough memory$' "$folder/log"
grep -q '^hoarded,10000,False,not enough memory$' "$folder/log"
grep -q '^loaded,True,Square,' "$folder/log"
grep -qx 'Game destroyed' "$folder/log"
