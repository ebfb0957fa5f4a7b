#!/usr/bin/env bash
# hoarder.sh PROGRAM objects|labels ADDRESS-SPACE-BYTES: a script takes all the native memory that it
# can get through host calls, in a pcall loop, keeps it, and quits. Each host call that cannot get
# memory must raise "not enough memory", which ends the loop, and the program must quit with status
# 0 and no warning, having torn down the scripts and the scene. Memory runs out for the host too,
# so what fails in hooks while the script holds it may be logged as errors.
#   objects: empty objects, made without end
#   labels: a shared text of a megabyte given to label after label
#   clones: copies of a label of 5,000 characters
# Only a limit on the address space holds such a script, and the sanitizers that reserve terabytes of
# it leave no room for one: this test runs without them.
set -euo pipefail
program=$1
hoard=$2
limit=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Far more than fit under the limit, so that a build that never says "not enough memory" still ends.
attempts=2000000
labels=3000

scripts="$folder/app/Resources/Scripts/Tovin"
mkdir -p "$scripts" "$folder/app/BuiltIn/UI/Wall"
cat >"$scripts/PreStart.lua" <<END
tabDisplaySettings = {}
function ResOnSetBundle() end
function UIManager:OnSetUIRes() end

local hoards = {}

function hoards.objects()
    local made = 0
    local ok, problem = pcall(function()
        for _ = 1, $attempts do
            ResManager:CreateEmptyObject("Hoarded")
            made = made + 1
        end
    end)
    return made, ok, problem
end

function hoards.labels()
    UIManager:Init()
    UIManager:PushState("Hoard")
    UIManager:MakeDefault()
    local wall
    UIManager:Load("Wall", nil, function(loaded) wall = loaded end, function() end, true)
    local text = string.rep("x", 1000000)
    local made = 0
    local ok, problem = pcall(function()
        for i = 1, $labels do
            wall["Label" .. i].text = text
            made = made + 1
        end
    end)
    return made, ok, problem
end

function hoards.clones()
    UIManager:Init()
    local root = UIManager:CreateLayout("Root")
    local label = UIManager:AddChildI(root, "label", "Original")
    label.text = string.rep("y", 5000)
    local kept, made = {}, 0
    local ok, problem = pcall(function()
        for _ = 1, $attempts do
            kept[#kept + 1] = UIManager:CloneUI(label, "Copy")
            made = made + 1
        end
    end)
    return made, ok, problem
end

function prestart(game)
    print("hoarded", hoards.$hoard())
    game:Quit()
end
END
{
    printf '{"components": {"UIPanel": {}, "VUIRoot": {}}, "children": [\n'
    for i in $(seq "$labels"); do
        [ "$i" -eq 1 ] || printf ',\n'
        printf '{"name": "Label%d", "components": {"VUILabel": {}, "UILabel": {}}}' "$i"
    done
    printf ']}\n'
} >"$folder/app/BuiltIn/UI/Wall/Wall.json"

status=0
prlimit --as="$limit" "$program" "$folder/app" --headless --frames 100 --data "$folder/data" \
    >"$folder/log" 2>&1 || status=$?
# A failing build may log a line for each of its attempts.
head -n 20 "$folder/log"
echo "... $(wc -l <"$folder/log") lines in all, $(grep -c '^error: ' "$folder/log" || true) errors;" \
    "the last:"
tail -n 5 "$folder/log"
echo "status $status"
[ "$status" -eq 0 ]
grep -Eq '^hoarded,[0-9]+,False,not enough memory$' "$folder/log"
! grep -q '^warning: ' "$folder/log"
grep -qx 'Game destroyed' "$folder/log"
