-- needs: art
local World = dofile("Support/World.lua")

local function Obstacle(class, fields)
    return Test:Spawn(('{"name": "Spot", "components": {"%s": {%s}}}'):format(class, fields))
end

Test:Case("a timed obstacle tells its table of every end, and may be restarted from there", function()
    local timer = Obstacle("LuaObstacles", '"time": 1, "numtimes": 3')
    Test:Equal({timer.eventName, timer.objName, timer.dwTimes}, {"LuaObstacles", "Spot", 3})
    local ends = 0
    function timer:OnTimeEndTranstion()
        ends = ends + 1
        if ends == 2 then
            self.bStartTranstion = true
        end
    end
    timer.bStartTranstion = false
    timer.bStartTranstion = true
    for _, expected in ipairs({1, 2, 3, 3}) do
        Test:WaitSeconds(0.8)
        Test:Equal(ends, expected)
    end
end)

Test:Case("a fall follows its arc, and faces its way", function()
    World.Fresh()
    local fall = Obstacle("LuaObs_FreeFall", '"time": 2, "vPosition2": [0, 10, 0], "vPosition3": [8, 0, 0]')
    fall.target = fall
    Test:ExpectError("LuaObs_FreeFall Can't Set Target null....")
    Test:Equal(fall.target, nil)

    local actor = World.Actor(1, 0, 0)
    fall.target = actor
    fall.bStartTranstion = true
    Test:Wait(50)
    Test:Near({actor.position, actor.direction, fall.vPosition2},
        {{x = 4, y = 5, z = 0}, 90, {x = 4, y = 10, z = 0}}, 0.1)
    Test:WaitSeconds(1.1)
    Test:Near(actor.position, fall.vPosition3)
end)

Test:Case("a fall with no time and no direction ends at once, with the facing kept", function()
    local fall = Obstacle("LuaObs_FreeFall", '"vPosition3": [0, 6, 0]')
    local actor = World.Actor(2, 3, 3)
    actor.direction = 40
    fall.target, fall.bStartTranstion = actor, true
    fall.OnTimeEndTranstion = function() Test:Destroy(fall) end
    Test:Wait(2)
    Test:Near({actor.position, actor.direction, World.IsGone(fall)}, {{x = 0, y = 6, z = 0}, 40, true}, 0.01)
end)

Test:Case("a stand-in that lacks its skeleton is thrown the second time", function()
    local fall = Obstacle("LuaObs_FreeFall", '"vPosition3": [1, 0, 0]')
    Test:Send(fall, "PlayParam")
    Test:ExpectWarning("CreateActor Failed Actor/ZJ_chuyaoshi/Skeleton Not Exist")
    Test:Wait(2)
    Test:Equal(fall.target.position.x, 0)
    Test:Send(fall, "PlayParam")
    Test:Wait(2)
    Test:Equal(fall.target.position.x, 1)
end)

Test:Case("a stand-in is built from its skeleton and body", function()
    Test:Write("BuiltIn/Actor/ZJ_chuyaoshi/Skeleton.json", '{"template": "Actor/Hero/Skeleton"}')
    Test:Write("BuiltIn/Actor/ZJ_chuyaoshi/ZJ_chuyaoshi_01.json", '{"template": "Art/Actors/HeroTunic"}')
    local fall = Obstacle("LuaObs_FreeFall", '"time": 1, "fanTime": 0.5, "vPosition3": [5, 0, 0]')
    Test:Send(fall, "PlayParam")
    Test:WaitSeconds(1.1)
    Test:Equal({fall.target.position.x, fall.target:GetBone("Hips").name}, {5, "Hips"})
end)

Test:Case("a camera point eases the values that it sets, or jumps when it has no time", function()
    local slow = Obstacle("SceneObstacles", '"time": 1, "FieldOfView": 80')
    slow.bStartTranstion = true
    Scene:Shake(1)
    Test:ExpectError("Scene Shake can't find Component LuaGameCamera.....")

    local camera = Game:InitMainCameraI("Model/CameraEffect/MainCamera-Effect")
    slow.bStartTranstion = false
    Test:Wait(25)
    Test:Send(slow, "StopTranstion")
    Test:Wait(5)
    Test:Near({camera.FieldOfView, camera.farClipPlane}, {60, 400}, 1)
    Obstacle("SceneObstacles", '"farClipPlane": 90').bStartTranstion = true
    Test:Wait(2)
    Test:Near({camera.FieldOfView, camera.farClipPlane}, {60, 90}, 1)
end)

Test:Case("a flight's settings are only read", function()
    local first, second = Obstacle("LuaObsActorFly", '"UpTime": 3'), Obstacle("LuaObsActorFly", "")
    Test:Equal({first.UpTime, first.LifeTime, first.ObsFlag == second.ObsFlag}, {3, 5, false})
    local reloads
    BigMapReloadObstacle, reloads = Test:Recorder()
    Test:Send(first, "LuaReloadObstacle")
    Test:Equal(#reloads, 1)
end)

Test:Case("a fall plays its mid-air state once", function()
    Test:Write("BuiltIn/Acts.controller.json", [[{"layers": [{"states":
        [{"name": "idle"}, {"name": "jumpQi"}, {"name": "jumpFan"}]}]}]])
    local acrobat = ResManager:CreateActorI("Villager")
    acrobat.animCtrl = "Acts"
    local fall = Obstacle("LuaObs_FreeFall", '"time": 2, "fanTime": 0.5, "vPosition3": [5, 0, 0]')
    fall.target, fall.bStartTranstion = acrobat, true

    -- Playing a state sets the animator's speed back to 1.
    for _, expected in ipairs({1, 1, 2}) do
        acrobat.fAnimSpeed = 2
        Test:WaitSeconds(0.4)
        Test:Equal(acrobat.fAnimSpeed, expected)
    end
end)
