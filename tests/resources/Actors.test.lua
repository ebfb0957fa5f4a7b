-- needs: art

Test:Write("BuiltIn/Actor/Statue/Skeleton.json", "{}")

local roots = {}

function ActorIInit(actor)
    roots[#roots + 1] = actor
end

-- Asks for these actors in one frame. The list gets {actor, time} for each that is reported.
local function Request(names, reports)
    reports = reports or {}
    for _, name in ipairs(names) do
        ResManager:CreateActorAsync(name, nil, function(actor)
            reports[#reports + 1] = {actor = actor, time = Test:Time()}
        end)
    end
    return reports
end

Test:Case("an actor gets its skeleton under a root that scripts have already seen", function()
    local knight = ResManager:CreateActorI("Knight")
    Test:Equal(roots, {knight})
    Test:Equal(Test:Inspect(knight).layer, 11)
    Test:Equal(Test:Inspect(knight).children, {"FeetPoint", "Knight"})
    Test:Equal(Test:Inspect("Knight/FeetPoint").layer, 0)

    local empty = ResManager:CreateEmptyActor("Guest")
    Test:Equal(Test:Inspect("Guest/FeetPoint").layer, 11)
    Test:Equal(ResManager:CreateActorI("Elder", empty), empty)
    Test:Equal(#roots, 2)
    ResManager:DestroyActor(knight)
    Test:Wait()
    Test:Equal(Test:Inspect(knight), nil)
end)

Test:Case("a mesh part is made only for an actor, and is not attached", function()
    local actor = ResManager:CreateEmptyActor("Model")
    local part = ResManager:CreateMeshPart(actor, "head", "Art/Actors/HeroHead")
    Test:Equal(Test:Inspect(part).path, "HeroHead(Clone)")
    Test:Equal(ResManager:CreateMeshPart(part, "head", "Art/Actors/HeroHead"), nil)
    Test:Equal(ResManager:CreateMeshPart(actor, "head", "Art/Actors/Missing"), nil)
end)

Test:Case("a failed creation leaves its root", function()
    Test:Equal(ResManager:CreateActorI("Nobody"), nil)
    Test:Equal(Test:Inspect("Nobody").children, {"FeetPoint"})
end)

Test:Case("a weapon hangs on the hand's bone, and is not left lying about", function()
    local actor = ResManager:CreateActorI("Hero")
    ResManager:SetActorWeapon(actor, 2, "Sword", 1, 2, 3, 0, 90, 0)
    local sword = Test:Inspect("WuQi_L/Sword(Clone)")
    Test:Near(sword.localPosition, {x = 1, y = 2, z = 3})
    Test:Near(sword.localEuler, {x = 0, y = 90, z = 0})
    for _, hand in ipairs({0, 3, -1}) do
        ResManager:SetActorWeapon(actor, hand, "Axe")
        Test:ExpectWarning("unkonw hand node enum " .. hand)
        -- Gone before the next frame is drawn.
        Test:Equal(Test:Inspect("Axe(Clone)"), nil)
    end
    ResManager:SetActorWeapon(actor, 1, "Spoon")
    Test:ExpectWarning("load weapon failed Resources/Model/Weapon/Spoon")
end)

Test:Case("queued creations come in order, with a pause, and get past failures", function()
    roots = {}
    local references = _GetRegistryCount()
    local reports = Request({"Knight", "Elder", "Nobody", "Statue", "Villager", "Merchant"})
    Test:Equal(#roots, 6)
    ResManager:DestroyActor(roots[5])
    Test:WaitSeconds(1)
    Test:ExpectError("load resource failed Actor/Nobody/Skeleton")
    Test:ExpectWarning("Statue has no Animator")
    Test:Equal(#reports, 4)
    Test:Equal({reports[1].actor, reports[2].actor, reports[3].actor, reports[4].actor},
               {roots[1], roots[2], nil, roots[6]})
    Test:Near(reports[2].time - reports[1].time, 0.13, 0.011)
    for _, root in ipairs(roots) do
        ResManager:DestroyActor(root)
    end
    Test:Wait()
    Test:Equal(_GetRegistryCount(), references)
end)

Test:Case("two loads side by side share the queue, and only the last one frees it", function()
    roots = {}
    local reports = Request({"Knight", "Elder"})
    Test:Destroy(roots[1])
    Request({"Villager"}, reports)
    -- Both pause for the elder; one finds the queue empty while the other loads him.
    Test:WaitUntil(function() return #reports == 2 end)
    Test:Wait()
    local paused = Test:Time()
    ResManager:SetCreateActorDelayTime(1)
    function ResOnSetBundle()
        ResOnSetBundle = function() end
        Util:AsyncCall(function() Request({"Merchant"}, reports) end)
    end
    Test:WaitUntil(function() return #reports == 4 end)
    Test:Equal({reports[3].actor, reports[4].actor}, {roots[2], roots[4]})
    assert(reports[4].time - paused > 1, "the merchant jumped the queue")
end)
