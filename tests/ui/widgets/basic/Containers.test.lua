-- needs: art
local Ui = dofile("Support/Ui.lua")

Test:Spawn('{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}}')

local function Cells(count, more)
    local cells = {}
    for i = 1, count do
        cells[i] = ([[{"name": "C%d", "components": {"UIWidget": {"autoResizeCollider": true},
            "BoxCollider": {}, "UIScrollDragger": {}, "VUIWidget": {}%s}}]]):format(i, more or "")
    end
    return table.concat(cells, ",")
end

local function View(components, count)
    return Ui.Load(([[{"name": "View", "components": {"UIScrollView": {}, "VUIScrollView": {},
        "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 200, 200], "clipSoftness": [0, 0]}},
        "children": [{"name": "Items", "components": {%s}, "children": [%s]}]}]])
        :format(components, Cells(count))).View
end

local kGrid = '"UIGrid": {"cellWidth": 100, "cellHeight": 50}, "VUIGrid": {}'

Test:Case("a grid measures itself, and keeps a row on the screen", function()
    local grid = View(kGrid, 5).Items
    Test:Equal(grid:GetSize(), {width = 500, height = 50})
    grid.columnLimit = 3
    grid:Clear(0.1)
    Test:Equal({grid:GetSize(), grid.C4.y}, {{width = 300, height = 100}, 0})
    Test:WaitSeconds(0.2)
    Test:Equal({grid:GetChildCount(), grid.C4.y}, {5, -50})

    grid.C4.active, grid.C5.active = false, false
    local half = Test:ToScreen(Test:Object("UIRoot"))
    for _, case in ipairs({{0, 10, -100, -80}, {9000, 0, half - 350, 115}, {-9000, 0, 150 - half, 115}}) do
        grid:SetPos(case[1], case[2])
        Test:Near({grid.x, grid.y}, {case[3], case[4]})
    end
end)

Test:Case("a grid centres on a child and says so", function()
    local view = View(kGrid .. ', "UICenterOnChild": {}', 5)
    local grid = view.Items
    local onCenter, centred = Test:Recorder()
    grid.onCenter = onCenter
    grid:CenterOn({})
    grid:CenterOn(grid.C3)
    Test:WaitSeconds(2)
    Test:Equal({#centred, centred[1][1].name, grid:GetCenterObject().name}, {1, "C3", "C3"})
    Test:Near(view.x, -200, 1)
end)

Test:Case("a scroll view is moved by scripts, by its table and by a drag", function()
    local view = View('"UITable": {}, "VUITablet": {}', 5)
    view:ResetPosition()
    local start = view.x
    view.amount = {x = 1, y = 0}
    Test:Equal(view.x, start - 300)
    view:MoveRelative(-40, 0, 0)
    view.Items:fresh()
    Test:Equal(view.x, start - 300)
    view.Items:Clear()
    view.Movement, view.dragEffect = 77, 0
    Test:Equal({view.x, view.Items.childCount, view.Movement, view.dragEffect}, {start, 5, 0, 0})

    local onDrag, drags = Test:Recorder()
    view.onDragStarted = onDrag
    local x, y = Test:ToScreen(view.Items.C2)
    Test:Drag(x, y, x - 60, y)
    Test:Equal(#drags, 1)
end)

Test:Case("a stack keeps one more than its count, and slides the older up", function()
    local stack = Ui.Load(([[{"name": "S", "components": {"VUICustomizedList": {"maxCount": 2}},
        "children": [%s]}]]):format(Cells(4, ', "PositionTween": {"duration": 0.1}'))).S
    for i = 1, 4 do
        Test:WaitSeconds(0.2)
        stack:AddItem(stack["C" .. i])
    end
    Test:WaitSeconds(0.2)
    Test:Equal({stack.childCount, stack.C2.y, stack.C3.y, stack.C4.y}, {3, 84, 42, 0})
end)

Test:Case("a carousel loads what it can, and counts from 1", function()
    local carousel = Test:Spawn([[{"name": "Carousel", "children": [{"name": "Marker"}], "components": {
        "VUICustomCircleList": {}, "CustomCircleList": {"posList": ["Marker"], "selectedPosIndex": 1}}}]])
    carousel:LoadTexture({"Art/Portraits/Hero", 7, "Art/Atlas", "Art/Portraits/Boss", "Art/Map"})
    Test:ExpectWarning("VUICustomCircleList Load texture failed Art/Atlas")
    for given, selected in pairs({[2] = 2, [4] = 1, [0] = 3, [-0x80000000] = 3}) do
        carousel:SetSelectedIndex(given)
        Test:Equal(carousel:GetSelectedIndex(), selected)
    end
end)

Test:Case("a table lays out now or later, and snaps to whole units", function()
    local cells = View('"UITable": {}, "VUITablet": {}', 3).Items
    local second = cells.C2.x
    cells.C1.active = false
    cells:fresh(0.1)
    Test:Wait(2)
    Test:Equal(cells.C2.x, second)
    Test:WaitSeconds(0.1)
    Test:Equal(cells.C2.x, second - 100)
    cells.C1.active = true
    cells:SetTableInfo()
    cells:SetLocalPosition(2.7, -2.7, 0.5)
    cells:FlushPos()
    Test:Equal({cells.C2.x, cells:GetLocalPosition()}, {second, 2, -2, 0.5})
end)

Test:Case("centring goes to the nearest child, unless its spring is stopped", function()
    local view = View(kGrid .. ', "UICenterOnChild": {}', 5)
    Test:WaitSeconds(2)
    view:MoveRelative(-170 - view.x, 0, 0)
    view.Items:Recenter()
    view:DisableSpring()
    Test:WaitSeconds(0.2)
    Test:Near(view.x, -170)
    view.Items:Recenter()
    Test:WaitSeconds(2)
    Test:Near(view.x, -200, 1)

    for _, case in ipairs({{1}, {false, false}, {true, true}, {nil, true}}) do
        view:EnableCenterOnChild(case[1])
        Test:Equal(Test:Inspect(view).components.UICenterOnChild, case[2])
    end
end)

Test:Case("the trial components fill a table and place themselves", function()
    local panel = Ui.Load([[{"name": "gridObj", "components": {"UITable": {}, "VUITablet": {}}},
        {"name": "Item", "components": {"UIWidget": {}, "VUIWidget": {}, "TestPosition": {}}},
        {"name": "Add", "components": {"UIWidget": {"autoResizeCollider": true}, "BoxCollider": {},
            "VUIWidget": {}, "TestInstantiate": {"item": "../Item"}}}]])
    Ui.Click(panel.Add)
    Test:Near(panel.Item.y, -288, 0.01)
    Test:Equal(panel.gridObj.childCount, 1)
end)

Test:Case("containers without their toolkit component say so once, and then do nothing", function()
    local panel = Ui.Load([[{"name": "Grid", "components": {"VUIGrid": {}}},
        {"name": "Table", "components": {"VUITablet": {}}},
        {"name": "View", "components": {"VUIScrollView": {}}}]])
    Test:ExpectWarning("no UIGrid")
    Test:ExpectWarning("no UITable")
    panel.Grid:fresh()
    panel.Grid:SetPos(1, 1)
    panel.Table:fresh()
    panel.View:ResetPosition()
    Test:Equal({panel.Grid:GetSize(), panel.Grid:GetChildCount(), panel.View.Movement}, {})
end)
