local Yard = dofile("Support/Yard.lua")

local BOOLEAN, TRIGGER, FLOAT, INTEGER = 1, 2, 3, 4

local function Hash(name)
    return AnimManager:GetStringHash(name)
end

local function SecondsToEnd(doll, ...)
    local begun, ended = Test:Time(), nil
    doll:PlayAnimI("attack", ..., function() ended = Test:Time() end, select(2, ...))
    Test:WaitUntil(function() return ended end)
    return ended - begun
end

Test:Case("an end function runs once, and may play the next animation", function()
    local doll = Yard.Doll()
    local replaced, replacedCalls = Test:Recorder()
    local second, secondCalls = Test:Recorder()
    doll:PlayAnimI("attack", 1, replaced)
    doll:PlayAnimI("attack", 1, function() doll:PlayAnimI("attack", 1, second) end)
    Test:WaitSeconds(1)
    Test:Send(doll, "EvtAnim")
    Test:Equal({replacedCalls, secondCalls}, {{}, {{doll}}})
end)

Test:Case("speed, start and another clip change when the end comes", function()
    local doll, other = Yard.Doll(), Yard.Doll()
    Test:Near(SecondsToEnd(doll, 2), 0.2, 0.03)
    Test:Near(SecondsToEnd(doll, 1, 0, 0.75), 0.1, 0.03)
    doll:SetAnimClip("Swing", "Doll/Jab")
    Test:Near(SecondsToEnd(doll, 1), 0.1, 0.03)
    Test:Near(SecondsToEnd(other, 1), 0.4, 0.03, "each has a controller of its own")
    doll:SetAnimClip("Swing", "Nowhere")
    Test:ExpectWarning("load anim clip failed Nowhere")
end)

Test:Case("parameters go by name or by hash", function()
    local doll = Yard.Doll()
    Test:Equal(Hash("nMove"), 0x8e68796b - 0x100000000)
    AnimManager:SetFloat(doll, "pace", 1.5)
    AnimManager:SetBool(doll, Hash("armed"), 1)
    doll:SetAnimValue(Hash("nMove"), INTEGER, 7)
    Test:Equal(doll:GetAnimValue(Hash("pace"), FLOAT), 1.5)
    Test:Equal(doll:GetAnimValue(Hash("armed"), BOOLEAN), true)
    Test:Equal(doll:GetAnimValue(Hash("nMove"), INTEGER), 7)
    Test:Equal({doll:GetAnimValue(Hash("hurt"), TRIGGER)}, {})

    local ended, ends = Test:Recorder()
    doll:PlayAnimI("idle", 1, ended, 0)
    doll:SetAnimValue(Hash("hurt"), TRIGGER)
    doll:ResetAnimTriggle(Hash("hurt"))
    Test:WaitSeconds(0.6)
    Test:Equal(#ends, 0)
    AnimManager:SetTrigger(doll, "hurt")
    Test:WaitSeconds(0.6)
    Test:Equal(#ends, 1)

    AnimManager:SetFloat({}, "pace", 1)
    Test:ExpectWarning("Call AnimManaget SetFloat Failed, Parm 1 Actor Object Excepted.")
    AnimManager:SetBool(doll, {}, true)
    Test:ExpectWarning("Unknow Type When Call AnimManager SetBool Function.")
end)

Test:Case("an actor without a skeleton holds no end function", function()
    Yard.WithoutLeaks(function()
        local bare = ResManager:CreateEmptyActor("Bare")
        local held = _GetRegistryCount()
        bare:PlayAnimI("attack", 1, print)
        AnimManager:SetFloat(bare, "pace", 1)
        Test:Equal(_GetRegistryCount(), held)
        Test:Equal({bare.fAnimSpeed, bare:GetAnimSpeed(), bare.animBlendQuality}, {0, 1, 1})
        bare.bMoving = true
        Test:ExpectWarning("actor.bMoving is readonly.")
        ResManager:DestroyActor(bare)
    end)
end)

Test:Case("a part is tied to the actor's own bones, and replaces the one of its name", function()
    local doll = Yard.Doll()
    doll.name = "Dressed"
    local bare, objects = doll.childCount, nil
    for _ = 1, 2 do
        doll:SetMeshPartI("body", "Doll/Coat")
        Test:Wait()
        Test:Equal(doll.childCount, bare + 1)
        objects = objects or Test:LiveObjects()
        Test:Equal(Test:LiveObjects(), objects)
    end
    Test:Equal(Test:SkinBones("Dressed/Cloth"), {"Dressed/Doll/Hips", ""})
    Test:Equal(Test:Object("Dressed/Cloth").layer, doll.layer)

    Test:Equal(doll:SetMeshPart2("body", {}), false)
    local source = ResManager:CreateMeshPart(doll, "cape", "Doll/Coat")
    doll:SetMeshPart2("cape", source)
    doll:SetMeshPartI("body", "")
    Test:Wait()
    Test:Equal({doll.childCount, source.name}, {bare + 1})
    doll:ClearMeshPart()
    Test:Equal(doll.childCount, bare)
end)

Test:Case("visible leaves skins alone, but a part put on while hidden stays hidden", function()
    local doll = Yard.Doll()
    doll.name = "Shy"
    local function IsShown()
        return Test:Inspect("Shy/Cloth").components.SkinnedMeshRenderer
    end
    doll:SetMeshPartI("body", "Doll/Coat")
    doll.visible = false
    Test:Equal(IsShown(), true)
    doll:SetMeshPartI("body", "Doll/Coat")
    Test:Wait()
    doll.visible = true
    Test:Equal(IsShown(), false)
    doll:SetMeshPartVisible("body", true)
    Test:Equal(IsShown(), true)
end)

Test:Case("a material change reaches the named part, or all", function()
    local doll = Yard.Doll()
    doll:SetMeshPartI("body", "Doll/Coat")
    for i, case in ipairs({{"body", 1}, {"head", 1}, {"all", 3}}) do
        Game:ChangeMaterialProperty(doll, case[1], "_Color", 5, {r = i})
        Test:Equal(Test:SkinColor(doll).r, case[2], case[1])
    end
    Game:ChangeMaterialProperty(doll, "all", "_Color", 4, {x = 1, z = 2})
    Test:Equal(Test:SkinColor(doll), {r = 1, g = 0, b = 2, a = 0})
    for value, read in pairs({[2] = 2, [0.5] = 0}) do
        Game:ChangeMaterialProperty(doll, "all", "_Color", 1, value)
        Test:Equal(Test:SkinColor(doll).r, read, "a float is read as an integer")
    end
end)

Test:Case("a new skeleton or controller carries on with the running move", function()
    local doll = Yard.Doll()
    doll:MoveStartI(15, 0, 0, true)
    doll:SetMeshPartI("body", "Doll/Coat")
    Test:Wait(2)
    local dressed, oldHand = doll.childCount, doll:GetBone("Hand")
    doll:ChangeSkeletonI("Nowhere")
    doll:ChangeSkeletonI("Doll/Swing")
    Test:Equal(doll.childCount, dressed)

    doll:ChangeSkeletonI("Actor/Giant/Skeleton")
    Test:Equal({doll.childCount, oldHand.name}, {dressed - 1})
    Test:Near(doll:GetBone("Hand").position.y, 3)
    Test:Equal(doll:GetBone("Tail"), nil)
    Test:Equal(doll:GetAnimValue(Hash("nMove"), INTEGER), 2)
    doll.animCtrl = "Doll/States"
    Test:Equal(doll:GetAnimValue(Hash("nMove"), INTEGER), 2)
end)

Test:Case("a template whose root is the skin becomes the part itself", function()
    Test:Write("BuiltIn/Doll/Hat.json", '{"components": {"SkinnedMeshRenderer": {}}}')
    local doll = Yard.Doll()
    local bare = doll.childCount
    doll:SetMeshPartI("hat", "Doll/Hat")
    doll:SetMeshPart2("spare", ResManager:CreateMeshPart(doll, "spare", "Doll/Hat"))
    Test:Wait(2)
    Test:Equal(doll.childCount, bare + 2)
end)

Test:Case("a lost bone is looked for under its longer spelling", function()
    Test:Write("BuiltIn/Actor/Twin/Skeleton.json", [[{"template": "Actor/Doll/Skeleton",
        "children": [{"name": "Bip01 Spine"}, {"name": "Bip001 Spine"}, {"name": "Bip001 Neck"}]}]])
    local twin = ResManager:CreateActorI("Twin")
    Test:Destroy(twin:GetBone("Bip01 Spine"))
    Test:Wait()
    Test:Equal({twin:GetBone("Bip01 Spine").name, (twin:GetBone("Bip01 Neck"))}, {"Bip001 Spine"})
end)

Test:Case("a model's own clips and effects go before the assets", function()
    Test:Write("BuiltIn/Own/Glow_Hips.json", '{"children": [{"name": "Own"}]}')
    Test:Write("BuiltIn/Actor/Mage/Skeleton.json", [[{"template": "Actor/Doll/Skeleton", "components":
        {"EntityRes": {"animClips": ["Doll/Jab"], "effectTemplates": ["asset:Own/Glow_Hips"]}}}]])
    local mage = ResManager:CreateActorI("Mage")
    mage:SetAnimClip("Swing", "Jab")
    Test:Near(SecondsToEnd(mage, 1), 0.1, 0.03)
    mage:PlayEffectI("Nowhere/Glow_Hips", 0, false, 0)
    Test:Equal(Game:GetEntityEffect(mage, "Glow_Hips").childCount, 1)
end)

Test:Case("the Game table switches an actor's skins, children, triggers and trail", function()
    local doll = Yard.Doll()
    doll.name = "Fencer"
    doll:SetMeshPartI("body", "Doll/Coat")
    Game:SetActorSkinVisible(doll, false)
    Test:Equal({Test:Inspect("Fencer/Cloth").components.SkinnedMeshRenderer, doll.visible}, {false, true})

    Game:EnableBoxCollider(doll, false)
    Test:Equal(Test:Inspect(doll).components.BoxCollider, false)

    Game:ActorRebind(doll)
    local ended, ends = Test:Recorder()
    doll:PlayAnimI("idle", 1, ended, 0)
    Game:SetActorTrigger(doll, "hurt")
    Test:WaitSeconds(0.6)
    Test:Equal(#ends, 1)

    local trail = Test:Spawn('{"components": {"WeaponTrail": {}}}')
    Game:AttachWeaponTrailI(doll, trail, "Hand")
    Test:Equal(trail.parent, doll:GetBone("Hand"))
    Game:DettachWeaponTrailI(doll)
    Game:SetChildrenVisivle(doll, false)
    Test:Wait()
    Test:Equal({Test:Object("Fencer/Cloth").active, doll.active, trail.name}, {false, true})
end)
