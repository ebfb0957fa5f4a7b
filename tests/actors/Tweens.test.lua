local Yard = dofile("Support/Yard.lua")
local At = Yard.At

local LINEAR, LOOP = 21, 1

local function Box()
    return Test:Spawn('{"name": "Box"}')
end

local function Listen(settings)
    local heard = {onstart = 0, onupdate = 0, oncomplete = 0}
    for name in pairs(heard) do
        settings[name] = function() heard[name] = heard[name] + 1 end
    end
    return settings, heard
end

Test:Case("a tween takes the script's table and calls its functions", function()
    Yard.WithoutLeaks(function()
        local box = Box()
        local settings, heard = Listen({position = {x = 10}, time = 1, easetype = LINEAR})
        LuaItween:MoveTo(box, settings)
        Test:WaitSeconds(0.5)
        Test:Near(box.position, At(5, 0, 0), 0.21)
        Test:WaitSeconds(0.6)
        Test:Equal({box.position, heard.onstart, heard.oncomplete}, {At(10, 0, 0), 1, 1})
        Test:Near(heard.onupdate, 50, 1)

        settings, heard = Listen({scale = At(2, 2, 2), time = 0.1, LoopType = LOOP})
        LuaItween:ScaleTo(box, settings)
        Test:WaitSeconds(0.5)
        Test:Equal({heard.onstart, heard.oncomplete}, {1, 1}, "a loop is heard once")
        Test:Destroy(box)
    end)
end)

Test:Case("the forms of Stop", function()
    local cases = {
        {stop = function(box) LuaItween:Stop(box) end, moves = {false, true}},
        {stop = function(box) LuaItween:Stop(box, "move") end, moves = {false, true}},
        {stop = function(box) LuaItween:Stop(box, "rotate") end, moves = {true, true}},
        {stop = function(box) LuaItween:Stop(box, nil, true) end, moves = {false, false}},
        {stop = function(box) LuaItween:Stop(box, "move", true) end, moves = {true, true}},
        {stop = function() LuaItween:Stop() end, moves = {false, false}},
    }
    for i, case in ipairs(cases) do
        local box = Box()
        local child = Test:Spawn('{"name": "Child"}', box)
        LuaItween:MoveTo(box, {x = 1, islocal = true})
        LuaItween:MoveTo(child, {x = 1, islocal = true})
        case.stop(box)
        Test:Wait(3)
        Test:Equal({box:GetLocalPosition() > 0, child:GetLocalPosition() > 0}, case.moves, i)
    end
    Test:ExpectInfo("this luaobj is nil ")
end)

Test:Case("named paths and moving targets", function()
    local walker, chaser = Box(), Box()
    LuaItween:MovePath(walker, "Nowhere", 1)
    LuaItween:MovePathByPer(walker, "Lane", 1, 0.5)
    Test:Near(walker.position, At(4, 0, 0))
    LuaItween:TraceTo(chaser, walker, {time = 0.7, position = At(9, 9, 9)})
    Test:WaitSeconds(0.54)
    Test:Near(walker.position, At(8, 0, 0))
    Test:WaitSeconds(0.2)
    Test:Near(chaser.position, At(8, 0, 0))
end)

Test:Case("a flight from one state to another is spaced by its time function", function()
    local shareAtOneFifth = {linear = 0.2, ["ease-in"] = 0.04, ["ease-out"] = 0.36, ease = 0.104}
    for name, share in pairs(shareAtOneFifth) do
        local box = Box()
        LuaItween:FlyAction(box, {
            animation = {time_function = name},
            keyframes = {from = {pos = At(1, 0, 0)}, to = {pos = At(11, 0, 0)}},
        })
        Test:WaitSeconds(0.2)
        Test:Near(box.position.x, 1 + 10 * share, nil, name)
        Test:Near(box.scale.x, 1 - share, nil, "what the end leaves out goes to zero")
    end
end)

Test:Case("a flight passes through its key frames after its delay", function()
    local label = Test:Spawn('{"name": "Label", "components": {"UIWidget": {}}}')
    local animation, heard = Listen({duration = 0.4, delay = 0.11})
    LuaItween:FlyAction(label, {animation = animation, keyframes = {
        [0] = {pos = At(1, 0, 0), alpha = 1, color = At(255, 0, 0)},
        [47] = {pos = At(2, 5, 0)},
        [100] = {pos = At(3, 0, 0), alpha = 0.5, color = At(0, 51, 0)},
    }})
    Test:WaitSeconds(0.1)
    Test:Equal({label.position, heard.onstart}, {At(0, 0, 0), 0})
    Test:WaitSeconds(0.2)
    Test:Near(label.position, At(2, 5, 0), 0.02)
    Test:WaitSeconds(0.3)
    Test:Equal({label.position, label.scale}, {At(3, 0, 0), At(1, 1, 1)})
    Test:Near(Test:Field(label, "UIWidget", "color"), {r = 0, g = 0.2, b = 0, a = 0.5})
    Test:Equal(heard, {onstart = 1, onupdate = 20, oncomplete = 1})
end)

Test:Case("flights of no time, chained flights and destroyed targets", function()
    Yard.WithoutLeaks(function()
        local box = Box()
        local function FlyTo(x, animation)
            LuaItween:FlyAction(box, {animation = animation, keyframes = {[100] = {pos = {x = x}}}})
        end
        local animation, heard = Listen({duration = 5, delay = 1})
        FlyTo(1, {duration = 0, oncomplete = function() FlyTo(2, animation) end})
        Test:Wait()
        Test:Equal(box.position, At(1, 0, 0))
        Test:WaitSeconds(1.1)
        Test:Destroy(box)
        Test:Wait(2)
        Test:Equal({heard.onstart, heard.oncomplete}, {1, 0})
    end)
end)

Test:Case("a flight that is described wrongly says so", function()
    local box = Box()
    LuaItween:FlyAction(box, {})
    Test:ExpectError("unexpected erroe: hashDate is null")
    LuaItween:FlyAction(box, {animation = {}})
    Test:ExpectError("keyframes is null,please check")
    LuaItween:FlyAction(box, {animation = {duration = "1"}, keyframes = {[0] = {}}})
    Test:ExpectWarning("wrong type")
    LuaItween:FlyAction(box, {animation = {}, keyframes = {last = {}}})
    Test:ExpectWarning("percentages only")
    LuaItween:FlyAction(box, {keyframes = {from = {}, to = {pos = At(1, 2, 3)}}})
    Test:ExpectError("animation is null,please check")
    Test:Wait()
    Test:Equal(box.position, At(1, 2, 3))
end)

Test:Case("each tween changes its own part of the pose", function()
    local function Pose(box)
        return {box.position.x, select(2, box:GetLocalRotate()), box.scale.x}
    end
    local ends = {
        MoveBy = {{position = At(0, 0, 2)}, {3, 90, 1}},
        RotateTo = {{rotation = At(0, 30, 0)}, {1, 30, 1}},
        RotateBy = {{y = 30}, {1, 120, 1}},
        ValueTo = {{from = 1, to = 5}, {1, 90, 1}},
    }
    local placed = '{"position": [1, 0, 0], "rotation": [0, 90, 0]}'
    for name, case in pairs(ends) do
        local box = Test:Spawn(placed)
        local settings, heard = Listen(case[1])
        settings.time = 0.1
        LuaItween[name](LuaItween, box, settings)
        Test:WaitSeconds(0.2)
        Test:Near({Pose(box), heard.oncomplete}, {case[2], 1}, 0.01, name)
    end
    for shaken, name in ipairs({"ShakePosition", "ShakeRotation", "ShakeScale"}) do
        local box = Test:Spawn(placed)
        local rest = Pose(box)
        LuaItween[name](LuaItween, box, {amount = 0.9, time = 0.2})
        Test:Wait(3)
        for part, value in ipairs(Pose(box)) do
            Test:Equal(value ~= rest[part], part == shaken, name)
        end
        Test:WaitSeconds(0.3)
        Test:Near(Pose(box), rest, nil, name)
    end
end)

Test:Case("a widget fades", function()
    local label = Test:Spawn('{"components": {"UIWidget": {}}}')
    LuaItween:FadeTo(label, {alpha = 0.25, time = 0.1})
    Test:WaitSeconds(0.2)
    Test:Near(Test:Field(label, "UIWidget", "color").a, 0.25)
end)
