local World = dofile("Support/World.lua")

-- A camera looks down on the origin.
Test:Spawn([[{"tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
              "components": {"Camera": {"orthographic": true, "orthographicSize": 3.6}}}]])

local function IsEnabled(object, class)
    return Test:Inspect(object).components[class]
end

Test:Case("the size comes from the box at the first frame", function()
    World.Fresh()
    local box = Scene:CreateEntityI("Things/Box", 1)
    Test:Near({box.height, box.radius, box.scale, box.type}, {0, 0.3, 1, World.PLAIN})
    Test:Wait()
    box.scale = 2
    box.direction = -90
    Test:Near({box.height, box.radius, box.scale, box:GetDirection()}, {1, 0.75, 2, 270}, 0.01)
end)

Test:Case("hiding switches the meshes and the box", function()
    World.Fresh()
    local box = Scene:CreateEntityI("Things/Box", 1)
    local model = Game:FindChild(box, box.name)
    for _, visible in ipairs({false, true}) do
        box.visible = visible
        Test:Equal({IsEnabled(box, "BoxCollider"), IsEnabled(model, "MeshRenderer")}, {visible, visible})
        Test:Equal(IsEnabled(model, "BoxCollider"), false)
    end
end)

Test:Case("hover and pick go to the main scene's method for the type", function()
    World.Fresh()
    local box = Game:CreateScene():CreateEntityI("Things/Box", 1)
    local heard
    for _, name in ipairs({"HoverEntity", "HoverNpc", "HoverPlayer", "PickEntity", "PickNpc", "PickPlayer"}) do
        Scene["On" .. name] = function(scene, entity)
            Test:Equal({scene == Scene, entity == box}, {true, true})
            heard[name] = true
        end
    end
    for kind, expected in pairs({
        [0] = {},
        [World.PLAIN] = {HoverEntity = true, PickEntity = true},
        [World.NPC] = {HoverNpc = true, PickNpc = true},
        [World.MONSTER] = {HoverNpc = true, PickNpc = true},
        [World.PLAYER] = {HoverPlayer = true, PickPlayer = true},
    }) do
        box.type = kind
        heard = {}
        Test:Click(640, 360)
        Test:Equal(heard, expected, kind)
    end

    box.onMouseDown = function() Test:Destroy(box) end
    heard = {}
    Test:Click(640, 360)
    Test:Equal(World.IsGone(box), true)
end)

Test:Case("an entity under the interface is neither hovered nor picked", function()
    World.Fresh()
    Scene:CreateEntityI("Things/Box", 1)
    local listener, calls = Test:Recorder()
    Scene.OnHoverEntity, Scene.OnPickEntity = listener, listener
    local cover = Test:Spawn([[{"layer": "UI", "position": [500, 0, 0],
        "components": {"Camera": {"orthographic": true, "cullingMask": ["UI"]}, "UICamera": {}},
        "children": [{"layer": "UI", "position": [0, 0, 5], "components": {"BoxCollider": {}}}]}]])
    Test:Click(640, 360)
    Test:Equal(#calls, 0)
    Test:Destroy(cover)
    Test:Wait()
    Test:Equal(#calls, 1)
end)

Test:Case("complaints wait for the scripts' log switch", function()
    local entity = ResManager:CreateEmptyEntity()
    entity.highlightcolor = {r = 1, a = 0.5}
    entity.highlightcolor = "red"
    Game:EnableLog(true)
    entity.highlightcolor = "red"
    Test:ExpectWarning("Entity hightlightcolor attribute parm table excepted.")
    Test:Equal(entity.highlightcolor, {r = 1, g = 0, b = 0, a = 0.5})
end)
