#!/usr/bin/env bash
# threadless.sh PROGRAM ADDRESS-SPACE-BYTES: a script fills the address space until less than a
# thread's stack is left, and then stores a preference. The store cannot have its sync thread, so
# it syncs in the frame with one warning; the run ends as usual, and the next one finds the value.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 PROGRAM ADDRESS-SPACE-BYTES" >&2
    exit 2
fi
program=$1
limit=$2
source "$(dirname "$0")/limited-app.sh"
cat >"$scripts/PreStart.lua" <<'END'
tabDisplaySettings = {}
function ResOnSetBundle() end

local function AddressSpaceUsed()
    local status = io.open("/proc/self/status")
    local text = status:read("a")
    status:close()
    return tonumber(text:match("VmSize:%s*(%d+)")) * 1024
end

function prestart(game)
    if os.getenv("CHECK") then
        print("found " .. tostring(PlayerPrefs:GetString("saved")))
        return
    end
    local limit, held = tonumber(os.getenv("LIMIT")), {}
    while limit - AddressSpaceUsed() > 3 * 2 ^ 20 do
        held[#held + 1] = ("x"):rep(2 ^ 20 - 64) .. #held
    end
    PlayerPrefs:SetString("saved", "yes")
    print("stored")
    local frame = 0
    function Game:Update()
        frame = frame + 1
        if frame == 3 then
            held = nil
            game:Quit()
        end
    end
end
END

run() { prlimit --as="$limit" "$program" "$folder/app" --headless --data "$folder/data" "$@"; }

status=0
LIMIT=$limit run >"$folder/log" 2>&1 || status=$?
grep -v '^\$' "$folder/log"
echo "status $status"
[ "$status" -eq 0 ]
grep -qx 'stored' "$folder/log"
[ "$(grep -c '^warning: ' "$folder/log")" -eq 1 ]
grep -q 'the system gives no thread to sync the preferences on' "$folder/log"
CHECK=1 run --frames 1 >"$folder/check.log" 2>&1
grep -qx 'found yes' "$folder/check.log"
