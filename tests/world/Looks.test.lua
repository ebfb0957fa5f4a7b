-- needs: graphics
local World = dofile("Support/World.lua")

-- A hundred pixels to a unit, with the red box in the middle.
Test:Spawn([[{"name": "Main", "tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0], "components": {
    "Camera": {"orthographic": true, "orthographicSize": 3.6, "clearFlags": "Color", "backgroundColor": "#000000"},
    "HighlightingEffect": {}}}]])
World.Fresh()
local box = Scene:CreateEntityI("Things/Box", 1)

local function Seen(x)
    Test:Wait()
    local pixel = Test:Pixel(x, 360)
    return {pixel.r > 0.1, pixel.g > 0.1, pixel.b > 0.1}
end

Test:Case("an outline keeps its first colour until it is closed", function()
    box.highlightcolor = {g = 1, a = 1}
    Game:DoHighLight(box)
    Game:DoHighLight(box, {b = 1, a = 1})
    Test:Equal(Seen(692), {false, true, false})
    Game:CloseHighLight(box)
    Game:DoHighLight(box, {b = 1, a = 1})
    Test:Equal(Seen(692), {false, false, true})
    Game:DelEntityHighLightfunc(box)
    Test:Equal(Seen(692), {false, false, false})
end)

Test:Case("a material change reaches the material's other users, for the known kinds", function()
    local other = Scene:CreateEntityI("Things/Box", 2)
    other:SetPosition(3, 0, 0)
    Game:ChangeMaterialProperty(box, "", "_Color", 5, {b = 1, a = 1})
    for _, kind in ipairs({-1, 2, 6, 7}) do
        Game:ChangeMaterialProperty(box, "", "_Color", kind, 1)
    end
    Test:Equal(Seen(940), {false, false, true})
end)

Test:Case("a preview world takes over the view and gives it back, even when shown twice", function()
    local camera = Test:Object("Main")
    local world = ResManager:CreateSmallWorld()
    Test:Equal({world.active, world.position}, {false, {x = 0, y = -600, z = -600}})
    world:Show(box)
    Test:ExpectWarning("Show Small World Need A Camera Component.")

    local exhibit = Test:Spawn('{"template": "Things/Box", "position": [0, 0, 2]}')
    world:AddObject(exhibit)
    local light = world:AddLight(0, 1, 0)
    world:Show(camera)
    world:Show(camera)
    Test:Equal({Seen(800), Seen(1200)}, {{false, false, true}, {false, false, false}})
    world:Hide()
    Test:Equal({Seen(800), Seen(940)}, {{false, false, false}, {false, false, true}})
    Test:Equal({World.IsGone(exhibit), World.IsGone(light), world:GetCamera().FieldOfView}, {true, true, 30})
end)

Test:Case("a region out of sight switches its collider off", function()
    local region = Test:Spawn([[{"position": [-3, 0, 0], "template": "Things/Box",
        "components": {"BoxTrigger": {}}}]])
    for _, x in ipairs({-3, -30, -3}) do
        region:SetLocalPosition(x, 0, 0)
        Test:Wait(2)
        Test:Equal(Test:Inspect(region).components.BoxCollider, x == -3)
    end
end)

Test:Case("the pointer finds the ground beneath it", function()
    Test:MovePointer(840, 460)
    Test:Wait()
    Test:Near({Scene:HeightFromMouse()}, {2, 0, 1}, 0.02)
end)

Test:Case("a fade takes the entity's model and spares its twin", function()
    Game:ChangeMaterialProperty(box, "", "_Color", 5, {g = 1, a = 1})
    Test:Equal(Seen(640), {false, true, false})
    Game:DoActorFadeOut(box, 20, 0)
    Test:Wait(5)
    Test:Equal({Seen(640), Seen(940)}, {{false, false, false}, {false, true, false}})
end)

Test:Case("the screen fades to a colour whose channels are integers, and back", function()
    LuaItween:CameraFadeAdd(1, 0.9, 0)
    LuaItween:CameraFadeTo(box, {amount = 1, time = 0.02})
    Test:Wait(2)
    Test:Equal(Seen(940), {true, false, false})
    LuaItween:CameraFadeDestroy()
    Test:Equal(Seen(940), {false, true, false})
    LuaItween:CameraFadeFrom(box, {amount = 1, time = 0.04, delay = 0.04})
    Test:Equal(Seen(940), {false, false, false})
    Test:Wait(5)
    Test:Equal(Seen(940), {false, true, false})
end)
