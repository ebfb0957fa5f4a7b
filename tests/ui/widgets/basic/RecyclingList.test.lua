local Ui = dofile("Support/Ui.lua")

-- A view of 400 by 400 with cells of 100. Gives the list, and what it filled: {index, previous}.
local function Load(perLine, movement)
    local list = Ui.Load(([[
        {"name": "Row", "active": false, "components": {"UIWidget": {"autoResizeCollider": true},
            "BoxCollider": {}, "UIScrollDragger": {}, "VUIWidget": {}}},
        {"name": "List", "components": {
            "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 400, 400], "clipSoftness": [0, 0]},
            "UIScrollView": {"movement": "%s"}, "VUIScrollViewOptimize": {"item": "../Row"}},
         "children": [{"name": "Grid", "components": {"VUIWidget": {}, "UIGrid": {
            "cellWidth": 100, "cellHeight": 100, "maxPerLine": %d}}}]}]])
        :format(movement or "Vertical", perLine or 1)).List
    local fills = {}
    function list:FillData(_, index, previous)
        table.insert(fills, {index, previous})
    end
    return list, fills
end

local function Take(fills)
    local taken = table.move(fills, 1, #fills, 1, {})
    for i in ipairs(taken) do
        fills[i] = nil
    end
    return taken
end

local function Jump(list, up, left)
    Test:ShiftView(list, -(left or 0), up)
end

Test:Case("it pools the visible and the spare lines, and recycles them both ways", function()
    local list, fills = Load()
    list:DataFlushI(100, 3)
    Test:Equal(Take(fills), {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, -1}})
    local objects = Test:LiveObjects()
    for _, step in ipairs({
        {250, {{7, 0}, {8, 1}}},
        {-100, {{1, 8}}},
        {400, {{8, 1}, {9, 2}, {10, 3}, {11, 4}}},
        {-100, {{4, 11}, {3, 10}, {2, 9}}}, -- two lines are kept before the first visible one
        {-5000, {{1, 8}, {0, 7}}},
    }) do
        Jump(list, step[1])
        Test:Equal(Take(fills), step[2], "after " .. step[1])
    end
    Test:Equal(Test:LiveObjects(), objects)
end)

Test:Case("a jump past the end shows the last lines, and appended ones follow", function()
    local list, fills = Load(2)
    list:DataFlushI(21, 3)
    Take(fills)
    Jump(list, 5000)
    Test:Equal(#fills, 7)
    Test:Equal(fills[7], {20, 6})
    Take(fills)
    list:AppendDataI(-4)
    Jump(list, 1)
    list:AppendDataI(3)
    Test:Equal(fills, {})
    Jump(list, 1)
    Test:Equal(fills, {{22, 8}, {23, 9}})
end)

Test:Case("a horizontal list goes forward as its content moves left", function()
    local list, fills = Load(1, "Horizontal")
    list:DataFlushI(100, 3)
    Take(fills)
    Jump(list, 0, 150)
    Test:Equal(fills, {{7, 0}})
end)

Test:Case("the wheel reaches the last entry, and a list that fits springs back", function()
    local list, fills = Load()
    list:DataFlushI(30, 3)
    Test:MovePointer(Test:ToScreen(Test:Object("UIRoot")))
    for _ = 1, 40 do
        Test:Wheel(-2)
        Test:Wait(5)
    end
    Test:Equal(fills[#fills][1], 29)

    list:DataFlushI(4, 3)
    local rest = list.y
    local x, y = Test:ToScreen(Test:Object("UIRoot"))
    Test:Drag(x, y + 20, x, y + 120, 4)
    assert(list.y > rest)
    Test:WaitSeconds(2)
    Test:Near(list.y, rest, 1)
end)

Test:Case("bad counts and a FillData that fails or changes the list leave it usable", function()
    local list, fills = Load()
    local FillData = list.FillData
    for _, counts in ipairs({{0, 3, 0}, {-5, 3, 0}, {2, 3, 2}, {100, -9, 4}, {2 ^ 31 - 1, 3, 7}}) do
        list:DataFlushI(counts[1], counts[2])
        Test:Equal(list.Grid.childCount, counts[3])
    end
    Take(fills)
    Jump(list, 1e12)
    Test:Equal(#fills, 10000)
    list:DataFlushI(1e6, 1e6)
    Test:ExpectWarning("cannot pool")
    list:DataFlushI(9, 3, list)
    Test:ExpectWarning("cannot contain that list")

    list = Load()
    Game:EnableLog(true)
    list.FillData = function(_, _, index) assert(index ~= 1, "no such entry") end
    list:DataFlushI(100, 3)
    Test:ExpectWarning("no such entry")
    Test:Equal(list.Grid.childCount, 7)

    list.FillData = function(_, _, index)
        if index == 8 then
            list:DataFlushI(3, 3)
        end
    end
    Jump(list, 900)
    Test:Equal(list.Grid.childCount, 3)
    list.FillData = list.ClearI
    list:DataFlushI(100, 3)
    Jump(list, 900)
    Test:Equal(list.Grid.childCount, 0)

    list.FillData = FillData
    Take(fills)
    list:DataFlushI(100, 3, "no object")
    Test:Equal(#fills, 7)
end)

Test:Case("OnDestroy comes once, while the table still works, even in the middle of a flush", function()
    local list = Load()
    local names = {}
    function list:OnDestroy()
        table.insert(names, self.name)
    end
    function list:FillData()
        Test:Destroy(self)
    end
    list:DataFlushI(100, 3)
    Test:Wait()
    Test:Equal(names, {"List"})
end)
