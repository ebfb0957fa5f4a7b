local player = Test:Spawn('{"name": "Player", "tag": "Player", "position": [1, 0, 2]}')

local function Offset(camera)
    local at, from = Test:Inspect(camera).position, player.position
    return {x = at.x - from.x, y = at.y - from.y, z = at.z - from.z}
end

Test:Case("the third-person camera turns, springs home, zooms and lends itself to the mover", function()
    Test:Write("BuiltIn/Third.json", [[{"tag": "MainCamera", "components": {"Camera": {},
        "ThirdCamera": {"flatAngle": 0, "fiatAngleSet": 0, "angle": 0, "distanceToPlayer": 20,
                        "heightOfSet": 2.6, "minAngle": 0, "minDistance": 10},
        "CameraMover": {"fHight": 4, "fRuntime": 0.1, "fTotalTime": 0.3, "fEndRunTime": 0.1},
        "CameraMgr": {"thirdCamera": ".", "moverCamera": "."}}}]])
    local camera = Game:InitMainCameraI("Third")
    Game:RemoveComponent(camera, "LuaGameCamera")
    camera = "Third(Clone)"
    Game:CameraLook(player)
    Test:Wait(2)
    local home = {x = 20, y = 2.6, z = 0}
    Test:Near(Offset(camera), home)

    Test:Key("Right", true)
    Test:Wait(18)
    Test:Near(Offset(camera), {x = 0, y = 2.6, z = 20})
    Test:Key("Right", false)
    Test:Wait(20)
    Test:Near(Offset(camera), home)

    Test:Send(camera, "DoMove")
    Test:WaitSeconds(0.2)
    Test:Near(Offset(camera).x, 16, 0.81)
    Test:WaitSeconds(0.3)
    Test:Near(Offset(camera), home)

    Test:Send(camera, "DoShake", 5)
    Test:Wait(3)
    assert(Offset(camera).z ~= 0)
    Test:WaitSeconds(0.5)
    Test:Near(Offset(camera), home)

    Test:Wheel(1)
    Test:WaitSeconds(4.5)
    Test:Near({Offset(camera), Test:Field(camera, "ThirdCamera", "timer")}, {{x = 10, y = 2.6, z = 0}, 0})

    LuaItween:ChangeCamera(2)
    player:SetLocalPosition(0, 0, 2)
    Test:Wait()
    Test:Near(Offset(camera).x, 11, nil, "switched off, it stays")

    local entity = ResManager:CreateEmptyEntity()
    entity:SetLocalPosition(0, 0, 40)
    Test:Send(entity, "CameraLook")
    LuaItween:ChangeCamera(3)
    Test:Wait(2)
    Test:Near(Test:Inspect(camera).position, {x = 10, y = 2.6, z = 40})
    Test:Destroy(camera)
    Test:Wait()
end)

Test:Case("the fixed camera eases to its offset, and frames a marker with the player", function()
    local camera = Test:Spawn([[{"tag": "MainCamera", "components": {"Camera": {},
        "ThirdPersonFixCamera": {"offset": [0, 5, -5], "direction": [45, 0, 0]}}}]])
    local marker = Test:Spawn('{"position": [8, 7, 2], "components": {"SpecialCamera": {"deltaY": 6}}}')
    Test:WaitSeconds(4)
    Test:Near(Offset(camera), {x = 0, y = 5, z = -5}, 0.01)
    Test:Send(marker, "StartSpecialCamera")
    Test:WaitSeconds(2)
    Test:Near(Offset(camera).z, -5 / math.exp(1), 0.05, "slowly after a switch")
    Test:WaitSeconds(4)
    Test:Near({Offset(camera), {camera:GetLocalRotate()}}, {{x = -2, y = 8, z = 0}, {45, 90, 0}}, 0.01)
    Test:Send(marker, "StopSpecialCamera")
    Test:Send(camera, "ResetPosition")
    Test:Near(Offset(camera), {x = 0, y = 5, z = -5})
    Test:Destroy(camera)
    Test:Wait()
end)

Test:Case("the mouse orbit turns only with the right button, within its limits", function()
    player.tag = "MainPlayer"
    local camera = Test:Spawn('{"components": {"MouseOrbit": {"yMaxLimit": 60, "zoomMax": 9}}}')
    Test:MovePointer(100, 100)
    Test:Wait(2)
    Test:Near({camera:GetLocalRotate()}, {47, 323, 0}, 0.01)
    Test:Button(1, true)
    Test:Wait()
    Test:MovePointer(174, 0)
    Test:Wheel(-50)
    Test:Wait()
    Test:Button(1, false)
    Test:WaitSeconds(2)
    Test:Near(Offset(camera), {x = 0, y = 9 * math.sin(math.rad(60)), z = -4.5}, 0.01)
end)

Test:Case("a story camera flies the main camera, which others keep facing", function()
    local stage = Test:Spawn([[{"components": {"StoryCamera": {}}, "children": [
        {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}},
        {"name": "Face", "components": {"LookAtCamera": {"cameraToLookAt": "/Eye"}}},
        {"name": "Mirror", "components": {"LookAtCameraYRotationOnly": {"cameraToLookAt": "/Eye"}}}]}]])
    Test:Wait()
    stage:CastToNpc(4, -2, 0, 99, 0.1)
    Test:WaitSeconds(0.2)
    Test:Near({Game:FindChild(stage, "Face"):GetLocalRotate()}, {math.deg(math.atan(0.5)), 90, 0}, 0.01)
    Test:Near({Game:FindChild(stage, "Mirror"):GetLocalRotate()}, {45, 90, 0}, 0.01)
end)

Test:Case("the controllers of a level keep their place beside a target that moves", function()
    local loaded, loads = Test:Recorder()
    Game:LoadLevel("Controllers", loaded)
    Test:WaitUntil(function() return #loads > 0 end)
    player = Test:Object("Walker")
    Test:WaitSeconds(3)
    local before = {Offset("Behind"), Offset("Fixed"), Offset("Orbit")}
    player:SetLocalPosition(30, 4, -20)
    Test:Wait()
    Test:Near({Offset("Behind"), Offset("Fixed"), Offset("Orbit")}, before, 0.01)
end)
