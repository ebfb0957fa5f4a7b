local Yard = dofile("Support/Yard.lua")
local At = Yard.At

Test:Case("a dash covers its way evenly within its window, and ends on the ground", function()
    local doll = Yard.Doll()
    Test:Near({doll:CastMoveI(10, 0, 0.5)}, {true, 0, 0, 5, 0.5})
    Test:WaitSeconds(0.2)
    Test:Near(doll.position, At(0, 0, 2))

    doll = Yard.Doll(-5, 0)
    doll.direction = 90
    Test:Near({doll:CastMoveI(-10, 0.2, 0.7)}, {true, -10, 0.3, 0, 0.5})
    Test:WaitSeconds(0.18)
    Test:Near(doll.position, At(-5, 0, 0))
    Test:WaitSeconds(0.12)
    Test:Near(doll.position, At(-6, 0, 0))
    Test:WaitSeconds(0.5)
    Test:Near(doll.position, At(-10, 0.3, 0))
end)

Test:Case("a wall shortens the way but not the window", function()
    local doll = Yard.Doll(0, 7)
    Test:Near({doll:CastMoveI(10, 0, 0.5)}, {true, 0, 0, 9.35, 0.235})
    Test:WaitSeconds(0.4)
    Test:Near(doll.position.z, 7 + 2.35 * 0.8)
    Test:Equal({doll:CastMoveI(10, 0, 0.5)}, {false}, "too close")
    Test:WaitSeconds(0.2)
    Test:Near(doll.position.z, 7 + 2.35 * 0.8, nil, "a refusal stops the running dash")
end)

Test:Case("an actor destroyed in mid-dash takes its dash along", function()
    Yard.WithoutLeaks(function()
        local doll = Yard.Doll()
        doll.Update = function() end
        doll:CastMoveI(10, 0, 0.5)
        Test:WaitSeconds(0.1)
        ResManager:DestroyActor(doll)
        Test:WaitSeconds(0.5)
        Test:Equal(doll.name, nil)
    end)
end)

Test:Case("a template's curve shapes the dash, and is ignored where it overshoots", function()
    local doll = Yard.Doll()
    Game:InitActorCastMoveCurve("Overshoot")
    doll:CastMoveI(5, 0, 1)
    Test:WaitSeconds(0.2)
    Test:Near(doll.position.z, 5 * 0.8)
    Test:WaitSeconds(0.3)
    Test:Near(doll.position.z, 5 * 0.96)
    Game:InitActorCastMoveCurve("Nowhere")
end)

Test:Case("dashes that cannot be, and one that ends over nothing", function()
    local doll = Yard.Doll(19, 0)
    doll.direction = 90
    Test:Equal({doll:CastMoveI(10, 0.5, 0.5005)}, {false})
    Test:ExpectWarning("Cast Move Failed fEnd Time Less fStart Time!!!")
    Test:Equal({doll:CastMoveI(11, 0, 1)}, {false}, "the island")
    Test:Equal({doll:CastMoveI(0 / 0, 0, 1)}, {false})
    Test:Equal(doll:CastMoveI(2, 0, 1), true)
    Test:WaitSeconds(0.5)
    Test:Near(doll.position, At(20, 0, 0))
end)

Test:Case("StopCastMove ends a dash and the oldest flight, and calls nothing", function()
    local doll = Yard.Doll()
    local completed, completions = Test:Recorder()
    doll:CastMoveI(10, 0, 0.5)
    LuaItween:FlyAction(doll, {
        animation = {duration = 0.5, oncomplete = completed},
        keyframes = {[0] = {rotate = At(0, 0, 0)}, [100] = {rotate = At(0, 100, 0)}},
    })
    Test:WaitSeconds(0.1)
    local turned = doll.direction
    Game:StopCastMove(doll)
    Test:WaitSeconds(0.5)
    Test:Near({doll.position, doll.direction, #completions}, {At(0, 0, 1), turned, 0})
end)

Test:Case("only a body that is not frozen is thrown", function()
    local frozen, free = Yard.Doll(5, -5), Yard.Doll(10, -5)
    frozen:ActRigidbody()
    frozen:ActRigidbody(true, false)
    free:ActRigidbody(true, false)
    frozen:TryForceAtDirection(nil, nil, nil, 8)
    free:TryForceAtDirection(nil, nil, nil, 8)
    Test:WaitSeconds(0.3)
    Test:Near(frozen.position, At(5, 0, -5))
    assert(free.position.y > 0.2, "it did not rise")
    free:ActRigidbody(false)
    Test:Wait()
    Test:Equal(Test:Inspect(free).components.RigidBody, nil)
end)

local function Leap(doll, life, up, down)
    local leap = Game:AddComponent(doll, "ActorFlyBehavior")
    Test:Wait()
    leap.StartPosition, leap.EndPosition, leap.LerpSpeed = At(0, 0, 0), At(4, 1, 0), At(0, 6, 0)
    leap.LifeTime, leap.UpTime, leap.DownTime = life, up, down
    return leap
end

Test:Case("a leap follows its arc and reports its phases", function()
    -- With an acceleration of 2 * (1 - 6) the height is 6t - 5t^2.
    local cases = {
        {life = 1, up = 0.3, down = 0.3, phases = {2, 3, 0}},
        {life = 1, up = 0.3, down = 0, phases = {2, 0}},
        {life = 0, up = 0.5, down = 0.5, phases = {3, 0}},
    }
    for _, case in ipairs(cases) do
        local doll = Yard.Doll()
        local leap, phases = Leap(doll, case.life, case.up, case.down), {}
        leap:RegisterBehaviorListener(function(self) phases[#phases + 1] = self.FlyState end)
        leap.bStartBehavior = true
        Test:Near(doll.direction, 90)
        Test:WaitSeconds(0.4)
        Test:Near(doll.position, At(1.6, 1.6, 0))
        Test:WaitUntil(function() return not leap.StartBehavior end)
        Test:Near(doll.position, At(4, 1, 0), 0.2)
        Test:Equal(phases, case.phases)
    end
end)

Test:Case("a listener registered at a leap's end hears the next one", function()
    local leap = Leap(Yard.Doll(), 1, 0, 0)
    local second, secondCalls = Test:Recorder()
    leap:RegisterBehaviorListener(function() leap:RegisterBehaviorListener(second) end)
    for _ = 1, 3 do
        leap.bStartBehavior = false
    end
    Test:Equal(secondCalls, {{leap}})
    leap.target = {}
    Test:ExpectError(" Can't Set Target null....")
end)

Test:Case("a leap of no time stays put, and one cut short by destruction holds nothing", function()
    Yard.WithoutLeaks(function()
        local doll = Yard.Doll(2, 2)
        local leap = Leap(doll, 0, 0, 0)
        leap:RegisterBehaviorListener(error)
        leap.bStartBehavior = true
        Test:Wait(3)
        Test:Equal(doll.position, At(2, 0, 2))
        ResManager:DestroyActor(doll)
    end)
end)
