#!/usr/bin/env bash
# hoarder.sh PROGRAM objects|labels|clones|layouts ADDRESS-SPACE-BYTES: a script takes all the
# native memory that it can get through host calls, in a pcall loop, keeps it, and quits. Each host
# call that cannot get memory must raise "not enough memory", which ends the loop, and the program
# must quit with status 0 and no warning or error, having torn down the scripts and the scene: the
# scripts' budget is spent long before the system's memory, so nothing that the host does besides
# runs out.
#   objects: empty objects, made without end
#   labels: a shared text of a megabyte given to label after label
#   clones: copies of a label of 5,000 characters
#   layouts: tooltip layouts, each with a label of 50,000 characters; then frames are drawn, with
#   a label more in each, while the hoard is kept, so that interface drawing starts with memory out
# Only a limit on the address space holds such a script, and the sanitizers that reserve terabytes of
# it leave no room for one: this test runs without them.
set -euo pipefail
if (($# != 3)) || [[ ! $2 =~ ^(objects|labels|clones|layouts)$ ]]; then
    echo "usage: hoarder.sh PROGRAM objects|labels|clones|layouts ADDRESS-SPACE-BYTES" >&2
    exit 2
fi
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

-- The hoard is kept; frames go on, each trying for one more label.
local kept = {}
local framesToDraw = 0
function hoards.layouts()
    UIManager:Init()
    kept.root = UIManager:CreateLayout("Root")
    local made = 0
    local ok, problem = pcall(function()
        for i = 1, $attempts do
            local layout = UIManager:CreateLayout("L" .. i)
            layout:AddLayer():AddRow():AppendLabel(("z"):rep(50000))
            layout:Readjust()
            kept[#kept + 1] = layout
            made = made + 1
        end
    end)
    framesToDraw = 20
    return made, ok, problem
end

-- Made before the hoard, so that a frame at the budget needs no more of Lua's memory.
local function AddLabel()
    UIManager:AddChildI(kept.root, "label", "Late")
end

function prestart(game)
    print("hoarded", hoards.$hoard())
    if framesToDraw == 0 then
        game:Quit()
        return
    end
    local frames = 0
    function Game:Update()
        frames = frames + 1
        if frames > framesToDraw then
            game:Quit()
        else
            pcall(AddLabel)
        end
    end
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
if grep -Eq '^(warning|error): ' "$folder/log"; then exit 1; fi
grep -qx 'Game destroyed' "$folder/log"
