local Yard = dofile("Support/Yard.lua")
local At = Yard.At

local PLAYER = 8
local INTEGER = 4

local function MoveParameter(actor)
    return actor:GetAnimValue(AnimManager:GetStringHash("nMove"), INTEGER)
end

local function WaitForStop(actor)
    Test:Wait(2)
    Test:WaitUntil(function() return not actor.bMoving end)
end

Test:Case("a player walks by its timetable, and the scripts hear every stage", function()
    local doll = Yard.Doll()
    local heard, updates, points, seconds = {}, 0, nil, nil
    local function Hear(what)
        return function() heard[#heard + 1] = what end
    end
    doll.type, doll.speed, doll.dwMMethod = PLAYER, 4, 1
    doll.OnMStart, doll.OnMStop = Hear("OnMStart"), Hear("OnMStop")
    doll:MoveStartI(4.2, 99, 0, true, Hear("stop"), function(_, path, time)
        Hear("start")()
        points, seconds = path, time
    end, function() updates = updates + 1 end)
    Test:Equal(doll.bMoving, false)

    Test:Wait(25)
    Test:Near(points, {0, 0, 0, 4.2, 0, 0})
    Test:Near(seconds, 1.05)
    Test:Near(doll.position, At(2, 0, 0))
    Test:Near(doll.direction, 90 * (1 - 0.89 ^ 25), 0.1, "each frame does 11% of the turn")
    Test:Equal(MoveParameter(doll), 1)

    WaitForStop(doll)
    Test:Near(doll.position, At(4.2, 0, 0))
    Test:Equal(heard, {"OnMStart", "start", "stop", "OnMStop"})
    Test:Equal(updates, 11)
    Test:Equal(MoveParameter(doll), 0)
end)

Test:Case("the way leads round walls and over steps", function()
    local doll = Yard.Doll(0, 7)
    local widest = 0
    doll.Update = function() widest = math.max(widest, math.abs(doll.position.x)) end
    doll:MoveStartI(0, 0, 14, true)
    WaitForStop(doll)
    assert(widest > 4, "it went through the wall")
    Test:Near(doll.position, At(0, 0, 14))

    doll = Yard.Doll(-5, 0)
    doll.bLockDir = true
    doll:MoveByPaths({0, 0, 0, -15, 0, 0})
    Test:WaitUntil(function() return doll.position.x < -10 end)
    Test:Near(doll.position.y, 0.3)
    Test:Near(doll.direction, 0)
end)

Test:Case("only the latest request counts", function()
    local doll = Yard.Doll()
    local first, firstCalls = Test:Recorder()
    local second, secondCalls = Test:Recorder()
    doll:MoveStartI(3, 0, 0, true, first, first)
    doll:MoveStopI(true)
    doll:MoveStartI(-3, 0, 0, true, first, first)
    doll:MoveStartI(0, 0, 3, true, second)
    WaitForStop(doll)
    Test:Near(doll.position, At(0, 0, 3))
    Test:Equal({#firstCalls, #secondCalls}, {0, 1})

    -- Repeating keeps the destination and the stop function.
    doll:SetLocalPosition(0, 0, 0)
    doll:MoveStartI(9, 0, 9, true, first, nil, first, true)
    WaitForStop(doll)
    Test:Near(doll.position, At(0, 0, 3))
    Test:Equal({#firstCalls, #secondCalls}, {0, 2})
end)

Test:Case("a move begun in the last frame of another is not taken for arrived", function()
    local doll = Yard.Doll()
    local stoppedAt
    doll.speed = 10
    doll:MoveStartI(0.3, 0, 0, true)
    Test:Wait()
    doll.Update = function()
        doll.Update = nil
        doll:MoveStartI(0, 0, 3, true, function() stoppedAt = doll.position end)
    end
    WaitForStop(doll)
    Test:Near(stoppedAt, At(0, 0, 3))
end)

Test:Case("no ground, no path and no speed", function()
    local doll = Yard.Doll()
    local refused, refusedCalls = Test:Recorder()
    local stop, stops = Test:Recorder()
    doll:MoveStartI(30, 0, 0, true, refused, refused)
    Test:Wait(3)
    Test:Equal(doll.bMoving, false, "the island cannot be reached")

    doll:MoveStartI(3, 0, 0, true, stop)
    Test:Wait(3)
    doll:MoveStartI(500, 0, 0, true, refused, refused)
    WaitForStop(doll)
    Test:Near(doll.position, At(3, 0, 0))
    Test:Equal({#refusedCalls, #stops}, {0, 1})

    doll:MoveStartI(15, 0, 0, true)
    Test:Wait(3)
    doll:MoveStartI(30, 0, 0, true, stop)
    Test:Wait()
    Test:Equal({doll.bMoving, #stops}, {false, 2}, "a failed request ends a running move")

    doll:SetLocalPosition(3, 0, 3)
    doll.speed = 0
    doll:MoveStartI(8, 0, 3, true)
    Test:Wait(5)
    Test:Equal(doll.position, At(3, 0, 3))
    doll:MoveStopI(false)
    Test:Equal({doll.bMoving, MoveParameter(doll)}, {false, 0})
end)

-- Hooks a function into each of the actor's callbacks; the one named by the slot acts.
local function HookEveryCallback(doll, slot, act)
    local function Callback(name)
        return function()
            if name == slot then
                act()
            end
        end
    end
    doll.Update = Callback("Update")
    doll:PlayAnimI("attack", 1, Callback("animation"))
    doll:MoveStartI(1, 0, 0, true, Callback("stop"), Callback("start"), Callback("update"))
end

Test:Case("an actor may be destroyed from any of its callbacks", function()
    for _, slot in ipairs({"Update", "stop", "start", "update", "animation", "waiting"}) do
        Yard.WithoutLeaks(function()
            local doll = Yard.Doll()
            HookEveryCallback(doll, slot, function() Test:Destroy(doll) end)
            if slot == "waiting" then
                Test:Destroy(doll)
            end
            Test:WaitUntil(function() return doll.name == nil end)
        end)
    end
end)

Test:Case("an actor may be removed from the scene in any of its callbacks", function()
    for _, slot in ipairs({"Update", "stop", "start", "update", "animation"}) do
        for _, cacheable in ipairs({false, true}) do
            local note = slot .. (cacheable and ", parked" or ", destroyed")
            Yard.WithoutLeaks(function()
                local doll = ResManager:CreateActorI("Doll", Scene:CreateActorI(1, "Doll", cacheable))
                local calls = 0
                HookEveryCallback(doll, slot, function()
                    calls = calls + 1
                    Scene:RemoveActor(doll)
                end)
                Test:WaitUntil(function() return calls > 0 end)
                Test:Wait(3)
                Test:Equal({calls, (Scene:GetEntity(1)), doll.name == nil}, {1, nil, not cacheable}, note)
                if cacheable then
                    Test:Equal(doll.active, false, note)
                    Scene:ClearEntity(true)
                    Test:Wait()
                    Test:Equal(doll.name, nil, note)
                end
            end)
        end
    end
end)

Test:Case("a failing Update is heard only while warnings are on", function()
    local doll = Yard.Doll()
    __NativeActor.Update = function() end
    doll.Update = function() error("broken") end
    Test:Wait()
    Game:EnableLog(true)
    Test:Wait()
    Game:EnableLog(false)
    Test:ExpectWarning("broken")
    __NativeActor.Update = nil
end)

Test:Case("it turns smoothly to another object, and finds the point before an entity", function()
    local doll = Yard.Doll()
    local other = Scene:CreateEmptyObject(7)
    other:SetLocalPosition(10, 0, 0)
    doll:LookAt(other, true)
    Test:Wait()
    Test:Near(doll.direction, 9, 0.01)
    Test:Near({doll:PointMoveToEntity(7, 3)}, {7, 0, 0})
    Test:Equal({doll:PointMoveToEntity(8)}, {})
end)
