local Ui = dofile("Support/Ui.lua")

local kX, kY = 640, 360

-- Under a main camera that looks along +x.
local function Joystick()
    if not Test:Inspect("Eye") then
        Test:Spawn([[{"name": "Eye", "tag": "MainCamera", "rotation": [30, 90, 0],
            "components": {"Camera": {}}}]])
    end
    local panel = Ui.Load([[{"name": "Stick", "components": {
        "UIWidget": {"width": 300, "height": 300, "autoResizeCollider": true}, "BoxCollider": {},
        "VUIJoyStick": {"tra_pre": "Thumb", "alpha": 0.25}, "VUIWidget": {}},
        "children": [{"name": "Thumb", "components": {"UIWidget": {}, "VUIWidget": {}}}]}]])
    local record, calls = Test:Recorder()
    Input:RegiestJoyStickEvent(record)
    Test:WaitSeconds(0.5)
    return panel.Stick, calls
end

local function Finger(finger, x, y, down)
    Test:Touch(finger, kX + x, kY + y, down ~= false)
    Test:Wait(2)
end

Test:Case("the joystick gives world directions, throttled, and is silent in its dead zone", function()
    local stick, calls = Joystick()
    Test:Near(stick.Thumb.alpha, 0.25)
    Finger(0, 0, 0)
    Finger(0, 0, 40)
    Test:Equal(calls, {})
    Finger(0, 0, 300)
    Test:Equal({stick.Thumb.y, stick.Thumb.alpha}, {100, 1})
    Test:WaitSeconds(0.5)
    Finger(0, 70, 0)
    Finger(0, 10, 0)
    Finger(0, 10, 0, false)
    Test:Near(calls, {{1, 0}, {1, 0}, {0, -1}, {0, 0}})
    Test:Near({stick.Thumb.x, stick.Thumb.alpha}, {0, 0.25})
end)

Test:Case("the joystick works with the mouse, and a later press becomes its centre", function()
    local _, calls = Joystick()
    Test:Drag(kX, kY, kX - 120, kY, 1)
    Test:Drag(kX + 60, kY + 60, kX + 60, kY - 60, 1)
    Test:Near(calls, {{0, 1}, {0, 0}, {-1, 0}, {0, 0}})
end)

Test:Case("the joystick keeps its finger when an earlier one lifts", function()
    local _, calls = Joystick()
    Finger(0, -500, 0)
    Finger(1, 0, 0)
    Finger(0, -500, 0, false)
    Finger(2, -500, 0)
    Finger(1, 120, 0)
    Test:Near(calls, {{0, -1}})
    Finger(1, 120, 0, false)
    Finger(2, -500, 0, false)
end)

Test:Case("a joystick that was hidden during a press follows the next finger", function()
    local stick, calls = Joystick()
    Finger(0, 0, 0)
    stick.active = false
    Finger(0, 0, 0, false)
    stick.active = true
    Finger(1, 0, 0)
    Finger(1, 120, 0)
    Test:Near(calls, {{0, -1}})
    Finger(1, 120, 0, false)
end)

local function Pad(rangeType, width)
    local panel = Ui.Load(([[{"name": "Pad",
        "components": {"VUIRangeMove": {"Opeimg": "Handle", "Bgimg": "Range", "RangeType": %d}},
        "children": [{"name": "Range", "components": {"UISprite": {"width": %d, "height": 100}}},
                     {"name": "Handle", "components": {"UISprite": {}}}]}]]):format(rangeType,
                                                                                width or 200))
    local record, calls = Test:Recorder()
    panel.Pad:RegistEvent(record)
    return calls
end

Test:Case("a pad wakes at a touch inside, and then follows any touch to its edge", function()
    local expected = {[0] = {{0.5, 0.2}, {1, 0.5}}, [1] = {{0.5, 0.2}, {0.8, 0.6}}, [2] = {}}
    for rangeType, offsets in pairs(expected) do
        local calls = Pad(rangeType)
        for _, point in ipairs({{300, 0}, {50, 20}, {400, 300}}) do
            Finger(0, point[1], point[2])
            Finger(0, point[1], point[2], false)
        end
        Test:Near(calls, offsets, 0.001, rangeType)
    end
end)

Test:Case("a pad with no width reports no offset, rather than one that is not a number", function()
    local calls = Pad(0, 0)
    Finger(0, 0, 20)
    Finger(0, 0, 20, false)
    Test:Equal(calls, {{0, 0}})
end)

local function Actor(x, z)
    local actor = Test:Spawn('{"components": {"Actor": {}}}')
    actor:SetLocalPosition(x, 0, z)
    return actor
end

Test:Case("arrows sit on the border, point at their targets and hide near them", function()
    local arrows = Ui.Load([[{"name": "Arrows", "components": {"VUIPositionDirection":
        {"arrow": "../Arrow", "limitWidth": 101}}}, {"name": "Arrow", "active": false}]]).Arrows
    local function Arrow()
        Test:Wait()
        local name = Test:Inspect(arrows).children[1]
        local arrow = Test:Object(Test:Inspect(arrows).path .. "/" .. name)
        local x, y = arrow:GetLocalPosition()
        return {x, y, (select(3, arrow:GetLocalRotate()) + 0.5) % 360 // 1, arrow.active}
    end
    arrows:SetCentreObj(Actor(10, 10))
    for _, case in ipairs({
        {x = 100, z = 0, arrow = {50, 0, 270, true}},
        {x = 0, z = 100, arrow = {0, 50, 0, true}},
        {x = 100, z = 50, arrow = {50, 25, 297, true}},
        {x = -50, z = -100, arrow = {-25, -50, 153, true}},
        {x = -20, z = 0, arrow = {-50, 0, 90, false}},
        {x = 0, z = 0, arrow = {0, 0, 0, false}},
    }) do
        arrows:AddPosition(7.5, 10 + case.x, 10 + case.z)
        Test:Near(Arrow(), case.arrow, 0.01)
    end

    local target = Actor(10, -90)
    arrows:AddTarget(7, target)
    arrows:AddTarget(8, arrows)
    Test:Near(Arrow(), {0, -50, 180, true}, 0.01)
    Test:Destroy(target)
    Test:Near(Arrow(), {0, -50, 180, true}, 0.01)
    Test:Equal(arrows.childCount, 1)
    arrows:RemovePosition(7)
    Test:Wait()
    Test:Equal(arrows.childCount, 0)
end)
