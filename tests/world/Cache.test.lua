local World = dofile("Support/World.lua")

local function Pass(seconds)
    Test:SkipTime(seconds)
    Test:Wait(2)
end

local function Start()
    World.Fresh()
    Scene:SetCahceParm(50, 20)
    local hero = World.Actor(1, 0, 0, World.PLAYER)
    Test:Equal(Scene:SetMainPlayer(hero), hero)
    return hero
end

Test:Case("an actor's id is a number or a text", function()
    local hero = Start()
    Test:Equal(Scene:CreateActorI(1, "Other"), hero)
    Test:Equal(Scene:CreateActorI("smith", "Smith").id, Game:GetStringHash("smith"))
    Test:Equal({Scene:CreateActorI({}, "Smith"), Scene:SetMainPlayer(World.Put(2, 0, 0, 0))}, {})
    Test:ExpectWarning("scene create actor failed not pass actor id")
end)

Test:Case("a removed actor is deactivated after its delay, unless it is revived first", function()
    Start()
    local prompt, slow, spared = World.Actor(2, 1, 0), World.Actor(3, 2, 0), World.Actor(4, 3, 0)
    Scene:RemoveActor(prompt)
    Scene:RemoveActor(slow, 2)
    Scene:RemoveEntity(4, 2)
    Pass(1.9)
    Test:Equal({prompt.active, slow.active, (Scene:GetEntity(3))}, {false, true})
    Test:Equal(Scene:GetCacheEntity(4), spared)
    Pass(0.2)
    Test:Equal({slow.active, spared.active}, {false, true})
    Test:Equal({Scene:GetCacheEntity(3), Scene:GetEntity(3), slow.active}, {slow, slow, true})
end)

Test:Case("parked actors expire by distance and time, under the id they were parked with", function()
    Start()
    local near, far = World.Actor(2, 49, 0), World.Actor(3, 51, 0)
    Scene:RemoveActor(near, 60)
    Scene:RemoveActor(far)
    near.id = 9
    Pass(19)
    Test:Equal({World.IsGone(near), World.IsGone(far)}, {false, true})
    Pass(2)
    Test:Equal({World.IsGone(near), (Scene:GetCacheEntity(2))}, {true})
end)

Test:Case("nothing expires without a main player, or once it is added again", function()
    local hero = Start()
    local readded = World.Actor(2, 0, 0)
    Scene:RemoveActor(readded, 1)
    readded.id = 5
    Scene:AddEntity(readded)
    Scene:RemoveActor(hero)
    Pass(21)
    Test:Equal({World.IsGone(hero), readded.active}, {true, true})
    Scene:RemoveActor(readded)
    Pass(21)
    Test:Equal(Scene:GetCacheEntity(5), readded)
end)

Test:Case("no actor is lost when two share an id", function()
    Start()
    local older = World.Actor(2, 0, 0)
    Scene:RemoveActor(older)
    local newer = World.Actor(2, 0, 0)
    Test:Equal({Scene:GetCacheEntity(2)}, {})
    Test:Wait()
    Test:Equal(World.IsGone(older), false)
    Scene:RemoveActor(newer)
    Test:Wait()
    Test:Equal({World.IsGone(older), Scene:GetCacheEntity(2)}, {true, newer})
end)

Test:Case("clearing spares the main player only while it is live", function()
    for _, clear in ipairs({"Reset", "ClearEntity"}) do
        local hero, live, parked = Start(), World.Actor(2, 0, 0), World.Actor(3, 0, 0)
        Scene:RemoveActor(parked)
        Scene[clear](Scene)
        Test:Wait()
        Test:Equal({World.Ids(Scene:GetAllEntity(World.ALL)), World.IsGone(live), World.IsGone(parked)},
            {{1}, true, true}, clear)
        Scene:RemoveActor(hero)
        Scene[clear](Scene)
        Test:Equal(Scene:GetAllEntity(World.ALL), {}, clear)
    end
end)

Test:Case("a reset called with no arguments at all clears too", function()
    Start()
    local live, parked = World.Actor(2, 0, 0), World.Actor(3, 0, 0)
    Scene:RemoveActor(parked)
    Scene.Reset()
    Test:Wait()
    Test:Equal({World.Ids(Scene:GetAllEntity(World.ALL)), World.IsGone(live), World.IsGone(parked)},
        {{1}, true, true})
end)

Test:Case("showing all reaches the meshes of parked actors", function()
    Start()
    local actor = World.Actor(2, 0, 0)
    local hat = Test:Spawn('{"components": {"MeshRenderer": {}}}', actor)
    Scene:HideAll()
    Scene:RemoveActor(actor, 5)
    Scene:ShowAll()
    Test:Equal({actor.active, Test:Inspect(hat).components.MeshRenderer}, {false, true})
end)

Test:Case("an actor destroyed behind the scene's back is skipped, whether live or parked", function()
    local cases = {
        {parked = false, near = {3}, active = true},
        {parked = true, near = {}, active = false},
    }
    for _, case in ipairs(cases) do
        local hero = Start()
        local lost, kept = World.Actor(2, 1, 0), World.Actor(3, 2, 0)
        if case.parked then
            Scene:RemoveActor(lost, 1)
            Scene:RemoveActor(kept, 1)
        end
        ResManager:DestroyObject(lost)
        Test:Wait()
        Scene:HideAll()
        Scene:ShowAll()
        local nearest = Scene:FindNearst(hero, World.NPC, 5)
        Test:Equal({World.Ids(Scene:QueryEntity(1, World.ALL, 1, 0, 0, 0, 5)), World.Ids({nearest})},
            {case.near, case.near}, case.parked)
        Pass(1.1)
        Test:Equal({kept.active, kept.visible}, {case.active, true}, case.parked)
        Pass(20)
        Test:Equal({World.IsGone(kept), Scene:GetEntity(2), Scene:GetCacheEntity(2)},
            {case.parked}, case.parked)
    end
end)
