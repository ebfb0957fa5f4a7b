-- needs: graphics art
-- Each effect changes the picture, and leaves it as it was.

local kRed = {r = 1, a = 1}

Test:Spawn([[{"name": "Eye", "tag": "MainCamera", "position": [0, 5, -5], "rotation": [40, 0, 0],
    "components": {"Camera": {"clearFlags": "Color"}, "ScreenWaterWaveEffect": {"waveSpeed": 3}}}]])
Test:Spawn([[{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0], "scale": [12, 1, 12],
    "components": {"MeshRenderer": {"primitive": "Cube", "materials": ["Materials/Paint"]}, "BoxCollider": {}}}]])
local actor = ResManager:CreateActorI("Hero")
actor:SetMeshPartI("body", "Art/Actors/HeroTunic")
actor.fAnimSpeed = 0
Game:InitFakeShadow("Materials/Blob")

local function Picture()
    Test:Wait(3)
    local pixels = {}
    for x = 540, 740, 10 do
        for y = 260, 460, 10 do
            table.insert(pixels, Test:Pixel(x, y))
        end
    end
    return pixels
end

local function Differences(first, second)
    local count = 0
    for i, a in ipairs(first) do
        local b = second[i]
        if math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) > 0.02 then
            count = count + 1
        end
    end
    return count
end

local function Shows(name, start, stop)
    Test:Case(name, function()
        local before = Picture()
        start()
        assert(Differences(before, Picture()) > 0, "nothing shows")
        if stop then
            stop()
        end
        Test:SkipTime(0.3)
        Test:Equal(Differences(before, Picture()), 0)
    end)
end

Shows("a disc", function() Game:ShowSkillArea(actor, 1, 0.2, 2) end)
Shows("a fan", function() Game:ShowSkillArea(actor, 3, 0.2, 2, 0, 120) end)
Shows("a rectangle", function() Game:ShowSkillArea(actor, 4, 0.2, 2, 2) end)
Shows("a shake", function() Game:ActorDoShake(actor, 2, 0.2, 0, 2) end)
Shows("a flash", function() Game:DoFlashWhiteEffect(actor, 0.2, 0, nil, kRed, 2) end)
Shows("a long flash that is stopped", function()
    Game:DoFlashWhiteEffect(actor, 60, 0, nil, kRed, 2)
end, function()
    Game:StopFlashWhite(actor)
end)
Shows("afterimages", function() Game:DoUniqueEffectI(actor, 0.05, 1, 0.2, kRed) end)
Shows("lightning", function() Game:DoLightningLine(actor, ResManager:CreateEmptyEntity(), 0.2) end)
Shows("the water wave", function() Test:Send("Eye", "Display") end)
Shows("a dissolution", function() Game:DoActorDissolution(actor, 10, 0) end, function()
    Game:ClearDissolution(actor)
end)
Shows("a blob shadow", function() Game:AttachShadowI(actor) end, function()
    Game:DetachShadowI(actor)
end)
Shows("the projected shadow", function()
    local shadow = Game:SwitchSimpleRealShadowI(true, actor, 4, 256)
    shadow.height = 8
    Test:Equal(shadow.hight, 8)
end, function()
    Game:SwitchSimpleRealShadowI(false)
    Test:Equal(Test:Inspect("shadowparent"), nil)
end)
Shows("a homing bolt", function()
    actor:PlayTraceEffectI({x = 0, y = 1, z = -1}, "Effects/Bolt_Chest", 4, 0)
    Test:Wait(3)
end)

Shows("an actor that fades", function()
    local bystander = ResManager:CreateActorI("Monster")
    bystander:SetLocalPosition(0.5, 0, -0.5)
    Game:DoActorFadeOut(bystander, 5, 0)
end)

Shows("a weapon trail", function()
    local trail = ResManager:CreateObjectI("Effects/SwordTrail")
    Game:AttachWeaponTrailI(actor, trail, "")
    Game:ActiveWeaponTrailI(actor, 0.3, 0) -- longer than the case looks at it
    for step = -3, 3 do
        trail:SetLocalPosition(step / 3, 1 + step / 4, -0.5)
        Test:Wait()
    end
end)

local gem
Shows("a loot arc", function()
    gem = ResManager:CreateEntityI("Art/Models/Gem", 0)
    Game:PlayParabolaPath(gem, -1, 0.5, 0, 1, 0.5, 0, 0.3, function()
        Game:PlayDrawFlyAction(gem, actor, 0.2, function() ResManager:DestroyEntity(gem) end)
    end)
end, function()
    Test:WaitUntil(function() return gem.name == nil end)
end)

Test:Case("a roof lets the actor show through while it is watched", function()
    local roof = Test:Spawn([[{"layer": "Roof", "position": [0, 3, -2.5], "scale": [3, 1, 3],
        "components": {"MeshRenderer": {"primitive": "Cube", "materials": ["Materials/Stone"]}, "BoxCollider": {}}}]])
    local covered = Picture()
    Game:AddOccludeViewerI(actor, 1, 0.3)
    assert(Differences(covered, Picture()) > 0, "nothing shows")
    actor:SetLocalPosition(40, 0, 0)
    Test:Equal(Differences(covered, Picture()), 0)
    Test:Destroy(roof)
end)

Test:Case("a texture scrolls round to where it began", function()
    local water = Test:Spawn([[{"position": [0, 0.1, 0], "components": {"uvAnimation": {"uvAnimationRate": [5, 0]},
        "MeshRenderer": {"primitive": "Plane", "materials": ["Materials/Star"]}}}]])
    local before = Picture()
    assert(Differences(before, Picture()) > 0, "nothing moves")
    Test:Wait(4)
    Test:Equal(Differences(before, Picture()), 0)
    Test:Destroy(water)
end)

Test:Case("grass bends under a walker, and stands up again", function()
    Test:Write("BuiltIn/Still.material.json", '{"shader": "Lit/Grass", "properties": {"_Wind": 0, "_Color": [0, 1, 0, 1]}}')
    Test:Spawn([[{"components": {"MeshRenderer": {"primitive": "Capsule", "materials": ["Still"]},
        "SphereCollider": {"center": [0, 3, 0], "radius": 2, "isTrigger": true}, "GrassForce": {"fResistance": 8}}}]])
    local walker = Test:Spawn('{"position": [-9, 3, 0], "components": {"BoxCollider": {}}}')
    local upright = Picture()
    walker:SetLocalPosition(-1, 3, 0)
    Test:Wait(2)
    walker:SetLocalPosition(1, 3, 0)
    Test:Wait(8)
    assert(Differences(upright, Picture()) > 0, "nothing bends")
    Test:SkipTime(0.3)
    Test:Wait(2)
    Test:Equal(Differences(upright, Picture()), 0)
end)
