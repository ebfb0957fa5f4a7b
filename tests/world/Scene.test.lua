local World = dofile("Support/World.lua")

Test:Case("entities are made once for an id, and their hook sees id 0", function()
    World.Fresh()
    local seen = {}
    function EntityInit(entity)
        table.insert(seen, entity.id)
    end
    local box = Scene:CreateEntityI("Things/Box", 7)
    Test:Equal({Scene:CreateEntityI("Nothing", 7), Scene:GetPlayer(7), seen}, {box, box, {0}})
    Test:Equal(box.parent, Scene:GetSceneObject())
    Test:Equal(Scene:CreateEntityI("Nothing", 8), nil)
    Test:ExpectWarning("Nothing")

    local named = Scene:CreateEmptyObject("铁匠")
    Test:Equal(Scene:GetEntity(Game:GetStringHash("铁匠")), named)
    Test:Equal(Scene:CreateEmptyObject("铁匠"), named)
    Test:ExpectInfo("CreateEmptyObject...already exists")
end)

Test:Case("an entity stays under the id it was added with", function()
    World.Fresh()
    local entity = World.Put(1, 0, 0, 0)
    Test:Equal(entity:SetID(2), 2)
    Test:Equal({Scene:GetEntity(1), (Scene:GetEntity(2))}, {entity})
    Scene:RemoveEntity(1)
    Test:Wait()
    Test:Equal(World.IsGone(entity), true)
end)

Test:Case("masks choose among the live entities", function()
    World.Fresh()
    for id, kind in ipairs({World.NPC, World.PLAYER, World.MONSTER}) do
        World.Put(id, 0, 0, 0, kind)
    end
    for mask, ids in pairs({[12] = {1, 2}, [16.9] = {3}, [0] = {}, [-1] = {}}) do
        Test:Equal(World.Ids(Scene:GetAllEntity(mask)), ids, mask)
    end
end)

Test:Case("an entity destroyed behind the scene's back is skipped", function()
    World.Fresh()
    local lost, kept = World.Put(1, 0, 0, 0), World.Put(2, 1, 0, 0)
    ResManager:DestroyObject(lost)
    Test:Wait()
    Scene:HideAll()
    Test:Equal({kept.visible, World.Put(3, 9, 0, 0).visible}, {false, false})
    Scene:ShowAll()
    Test:Equal(World.Ids(Scene:QueryEntity(0, World.ALL, 1, 0, 0, 0, 5)), {2})
    Test:Equal({Scene:FindNearst(kept, World.PLAIN, 5)}, {})
    Test:Equal(Scene:CreateEmptyObject(1).id, 1)
end)

Test:Case("the story scene has its own entities, and can be made again", function()
    World.Fresh()
    local made
    InitScene, made = Test:Recorder()
    local story = Game:CreateScene()
    Test:Equal({Game:CreateScene() == story, #made, made[1][1] == story}, {true, 1, true})
    local extra = story:CreateEmptyObject(5)
    Test:Equal({Scene:GetEntity(5)}, {})

    Game:DestroyScene(Game:GetCurrent())
    Game:DestroyScene(story)
    local again = Game:CreateScene()
    local newcomer = again:CreateEmptyObject(6)
    Game:DestroyScene(story)
    Test:Wait()
    Test:Equal({again == story, #made, Game:GetScene() == Scene}, {false, 2, true})
    Test:Equal({World.IsGone(extra), World.IsGone(newcomer)}, {true, false})
end)

Test:Case("level objects are found and switched by name", function()
    local effects = Test:Spawn([[{"name": "Effect", "children": [
        {"name": "Rain", "children": [{"name": "Drop"}]}, {"name": "Snow"}]}]])
    Test:Equal(Scene:FindObject("Effect"), effects)
    Scene:DisableObject("Rain/Drop")
    Scene:SetSceneObjectEnable("Effect", false)
    Test:Equal({Scene:FindObject("Rain")}, {})
    Scene:EnableObject("Rain")
    Test:Equal({Scene:FindObject("Rain").name, (Scene:FindObject("Drop"))}, {"Rain"})
    Scene:EnableObject("Hail")
    Test:ExpectWarning("warn: Lua_EnableObject wall name: Hail can not find.")
end)

Test:Case("render settings come back from the stack", function()
    local probe = Game:AddComponent(ResManager:CreateEmptyObject(), "LuaExport")
    local sun = Test:Spawn([[{"name": "Sun", "tag": "MainLight",
        "components": {"Light": {"shadows": "Soft"}},
        "children": [{"name": "Fill", "components": {"Light": {}}}]}]])
    Scene:SetAmbientLight(1, 0.5, 0.25, 0)
    Scene:SetFogEndDistance(80)
    Scene:StoreLightInfo()
    Scene:Clear()

    Scene:SetAmbientLight(0, 0, 0, 0)
    Scene:SetFogEndDistance(5)
    Scene:SetMainLightActive(false)
    Test:Equal({probe.fogEndDistance, sun.active}, {5, false})
    Scene:PopRenderSetting()
    Test:Equal({probe.ambientLight, probe.fogEndDistance, sun.active},
        {{r = 0.5, g = 0.25, b = 0, a = 1}, 80, true})
    Scene:SetFogEndDistance(6)
    Scene:PopRenderSetting()
    Test:Equal(probe.fogEndDistance, 6)

    Scene:SetShadowType(1)
    Scene:SetShadowVisible(true)
    Test:Equal({Test:Field(sun, "Light", "shadows"), Test:Field("Sun/Fill", "Light", "shadows")}, {1, 0})
end)
