local World = dofile("Support/World.lua")

World.Load("Yard")
-- Paths mind doors once there is an actor.
World.Actor(1, 0, 0)

local function Find(x1, z1, x2, z2)
    local found, answers = Test:Recorder()
    Scene:PathFind(x1, 0, z1, x2, 0, z2, found)
    Test:WaitUntil(function() return #answers > 0 end)
    return answers[1][1]
end

local function EastmostOf(path)
    local x = -math.huge
    for i = 1, #path, 3 do
        x = math.max(x, path[i])
    end
    return x
end

Test:Case("paths go round a closed door and through an open one", function()
    Test:Wait()
    Test:Near(EastmostOf(Find(0, -5, 0, 5)), 14.5, 1)
    Scene:DeleteObstacle(Scene:FindObject("Door"))
    Test:Near(EastmostOf(Find(0, -5, 0, 5)), 0, 0.1)
    Scene:EnableObstacle("Door")
    Test:Near(EastmostOf(Find(0, -5, 0, 5)), 14.5, 1)
end)

Test:Case("no path gives nil, and every callback is released", function()
    local held = _GetRegistryCount()
    Test:Equal(Find(0, -5, 26, 0), nil)
    Scene:PathFind(0, 0, -5, 5, 0, -5, function() error("lost") end)
    Test:Wait(2)
    Test:ExpectWarning("lost")
    Scene:PathFind(0, 0, -5, 5, 0, -5)
    Test:ExpectWarning("#8")
    Test:Equal(_GetRegistryCount(), held)
    Test:Equal({Scene:IsPathPossible(0, 0, -5, 9, 0, 9), Scene:IsPathPossible(0, 0, -5, 26, 0, 0)}, {true, false})
end)

Test:Case("a stuck actor goes to the nearest ground that leads to the target, or else there", function()
    local actor = World.Actor(2, 25.5, 0)
    Scene:SetActorEnablePostion(actor, 0, 0, -5)
    Test:Near({actor:GetPosition()}, {19.5, 0, 0}, 0.01)
    actor:SetLocalPosition(80, 0, 0)
    Scene:SetActorEnablePostion(actor, 0, 0, -5)
    Test:Near({actor:GetPosition()}, {0, 0, -5})
end)

Test:Case("regions report players only", function()
    local heard = {}
    function Scene:OnEnterRegion(name, id) table.insert(heard, name .. "+" .. id) end
    function Scene:OnExitRegion(name, id) table.insert(heard, name .. "-" .. id) end
    for x, class in pairs({[-5] = "SafeRegionDetect", [5] = "BoxTrigger"}) do
        Test:Spawn(([[{"name": "%s", "position": [%d, 1, 10],
            "components": {"BoxCollider": {"isTrigger": true}, "%s": {}}}]]):format(class, x, class))
    end
    local actors = {World.Actor(7, 0, 10, World.PLAYER), World.Actor(8, 0, 10, World.NPC)}
    for _, x in ipairs({-5, 5, 0}) do
        for _, actor in ipairs(actors) do
            actor:SetPosition(x, 0, 10)
        end
        Test:Wait(3)
    end
    table.sort(heard)
    Test:Equal(heard, {"BoxTrigger+7", "BoxTrigger-7", "SafeRegionDetect+7", "SafeRegionDetect-7"})
end)

Test:Case("a door opened before its first frame still knows its place", function()
    local gate = Test:Spawn([[{"name": "Gate", "position": [-10, 1, -10], "components": {
        "BoxCollider": {"size": [2, 3, 4]}, "DoorController": {"open": false}}}]])
    Scene:DisableObstacle("Gate")
    Test:Wait()
    Test:Equal(#Find(-15, -10, -5, -10), 6)
    Scene:AddObstacle(gate)
    Test:Equal(#Find(-15, -10, -5, -10) > 6, true)
end)
