local Ui = dofile("Support/Ui.lua")

local kItem = Ui.Template('{"components": {"UIPanel": {}, "VUIWidget": {}}}')
local kArrow = [[{"name": "Arrow", "position": [400, 0], "components": {"UIButton": {}, "VUIButton": {},
    "UISprite": {"autoResizeCollider": true}, "BoxCollider": {}}},]]

local function Wheel(positions)
    local panel = Ui.Load(kArrow .. ([[{"name": "Wheel", "components": {"BoxCollider": {},
        "UITexture": {"width": 200, "height": 400, "autoResizeCollider": true},
        "VUICircleSprite": {"createNum": 2, "upArrow": "../Arrow", "posList": %s}}}]])
        :format(positions or "[[0, 0], [0, 50], [0, 80]]"))
    local record, calls = Test:Recorder()
    panel.Wheel.onIndexShow = function(...) record("show", ...) end
    panel.Wheel.onSelectChange = function(...) record("select", ...) end
    return panel.Wheel, panel.Arrow, calls
end

local function Pull(widget, pixels)
    local x, y = Test:ToScreen(widget)
    Test:Drag(x, y, x, y + pixels, 10)
    Test:Wait(25)
end

Test:Case("a wheel steps by its arrow, and settles at the nearer rest after a drag", function()
    local wheel, arrow, calls = Wheel()
    wheel:InitPos(10, "prefab", kItem, "Item")
    wheel:adjustDepth()
    local items = wheel.viewRoot
    Test:Equal(wheel:GetVisibleIndex(), {1, 2, 3, 9, 10})
    Test:Equal({items.Item1.depth, items.Item3.active, items.Item5.y}, {3, false, -50})

    Ui.Click(arrow)
    Test:Wait(16)
    Test:Equal(calls, {{"select", 1, 1, 1}, {"show", 4, 9}})
    Test:Wait(6)
    Test:Equal(calls[3], {"select", 10, 5, 1})
    Test:Near({items.Item5.y, items.Item1.y, items.Item4.y}, {0, 50, -50}, 3)

    Pull(wheel, -30)
    Test:Equal({#calls, calls[4]}, {4, {"show", 2, 2}})
    Pull(wheel, -80)
    Test:Equal(calls[6], {"select", 1, 1, 5})
end)

Test:Case("a wheel without items or entries does nothing, and leaves nothing behind", function()
    Ui.Load("")
    local textures = Test:TemporaryTextures()
    local wheel, arrow, calls = Wheel("[[0, 0]]")
    wheel:InitPos(10, "prefab", kItem)
    Test:ExpectWarning("pos list count is not fit")
    wheel:adjustDepth()
    Ui.Click(arrow)
    Pull(wheel, 80)
    Test:Equal(calls, {})

    wheel, arrow, calls = Wheel()
    wheel:InitPos(0, "prefab", kItem)
    Test:ExpectWarning("virtualNum is less then countNum")
    Ui.Click(arrow)
    Pull(wheel, 80)
    Test:Equal({calls, wheel:GetVisibleIndex()}, {{}, {}})

    Ui.Load('{"name": "View", "components": {"VUICameraView": {}}}')
    assert(Test:Inspect("cameraView/viewCamera"))
    Ui.Load("")
    Test:Wait()
    Test:Equal({Test:TemporaryTextures(), Test:Inspect("cameraView")}, {textures})
end)

Test:Case("a ring turns one item at a time, unless its lists are short", function()
    Test:Write("BuiltIn/UI/UIStoryAnim/circlePanel.json", '{"components": {"UIPanel": {}, "UILabel": {}}}')
    local ring = kArrow .. [[{"name": "Ring", "components": {"VUIEllipseSprite": {"createNum": 5,
        "angleList": [0, 90, 150, 210, 270], "posList": %s, "rangeA": 10, "rangeB": 100,
        "mTrans": ".", "downArrow": "../Arrow"}}}]]
    local panel = Ui.Load(ring:format("[[0, 0], [0, 0], [0, 0], [0, 0], [0, 0]]"))
    local record, calls = Test:Recorder()
    panel.Ring.onSelectChange = record
    local function Item(index) return Game:FindChild(panel.Ring, tostring(index)) end
    Test:Equal({Item(2).active, Item(3).active, Test:Field(Item(0), "UIPanel", "depth")}, {false, false, 3})
    Test:Equal(Test:Field(Item(4), "UILabel", "text"), "5")
    Ui.Click(panel.Arrow)
    Ui.Click(panel.Arrow)
    Test:Wait(45)
    Test:Equal({calls, Item(3).active}, {{{5}}, true})
    Test:Near({Item(0):GetLocalPosition()}, {0, 95, -0.5}, 0.01)

    panel = Ui.Load(ring:format("[[0, 0] ]"))
    Test:ExpectWarning("angel list count is not fit")
    panel.Ring.onSelectChange = record
    Ui.Click(panel.Arrow)
    panel.Ring:DoClick()
    Test:Wait(25)
    Test:Equal(#calls, 1)
end)

Test:Case("a ring fixes its camera, and confines it to its corners", function()
    Ui.Load([[{"name": "Ring", "components": {"VUIEllipseSprite": {"mTrans": ".", "gmCamera": "Eye"}},
        "children": [{"name": "Low", "position": [-320, 0]}, {"name": "High", "position": [0, 180]},
            {"name": "Eye", "components": {"Camera": {}, "LuaGameCamera": {},
                "UICameraViewport": {"bottomLeft": "../Low", "topRight": "../High"}},
             "children": [{"name": "Ahead", "layer": "Wall", "position": [0, 0, 5000]}]}]}]])
    Test:Wait()
    Test:Near({Test:ToScreen("Ring/Eye/Ahead")}, {480, 450}, 1)
end)

local function Strips()
    local item = '{"name": "I%d", "components": {"UIWidget": {}, "VUITweenListItem": {"scaleV": [0.5, 0.5, 1]}}}'
    local strip = [[{"name": "%s", "components": {"VUITweenList": {"yOffect": 10},
        "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 300, 100]}}, "children": [{"name": "Grid",
        "components": {"VUIWidget": {}, "UIGrid": {"cellWidth": 100}}, "children": [%s]}]}]]
    local items = item:format(1) .. "," .. item:format(2) .. "," .. item:format(3)
    local panel = Ui.Load(strip:format("A", items) .. "," .. strip:format("B", items))
    panel.A:SetCurrentIndex(1)
    panel.B:SetCurrentIndex(1)
    return panel.A, panel.B
end

Test:Case("a strip slides its next item to the centre, while all other strips wait", function()
    local a, b = Strips()
    a:MoveRight()
    a:SetCurrentIndex(4)
    a:MoveLeft()
    a:MoveLeft()
    b:MoveLeft()
    Test:WaitSeconds(0.6)
    Test:Equal({a:GetCurrentIndex(), b:GetCurrentIndex()}, {2, 1})
    for name, expected in pairs({I1 = {-100, 0, 0, 0.5}, I2 = {0, -10, 20, 1}, I3 = {100, 0, 0, 0.5}}) do
        local item = a.Grid[name]
        Test:Near({item.x, item.y, item.depth, Test:Inspect(item).localScale.x}, expected, 0.001, name)
    end
end)

Test:Case("a strip that is hidden or closed in mid-step holds up no other", function()
    local a, b = Strips()
    a:MoveLeft()
    a.visible = false
    a:MoveLeft()
    b:MoveLeft()
    Test:Equal(b:GetCurrentIndex(), 2)
    a = Strips()
    a:MoveLeft()
    Test:Equal(a:GetCurrentIndex(), 2)
end)
