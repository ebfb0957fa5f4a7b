local kOrbit = {x = 0, y = 8.4787, z = -13.5688}

local camera
local hero = Test:Spawn('{"name": "Hero", "position": [10, 0, 5]}')

local function LocalPosition()
    local x, y, z = camera:GetLocalPosition()
    return {x = x, y = y, z = z}
end

local function Distance()
    local x, y, z = camera:GetLocalPosition()
    return math.sqrt(x * x + y * y + z * z)
end

local function IsPivotDisplaced()
    return math.abs(camera.parent.position.x - hero.position.x) > 1e-6
end

local function IsPlaneShown()
    return Game:FindChild(camera, "Plane(Clone)").active
end

Test:Case("the extra camera needs a main one", function()
    Game:AddExtraCamera("Missing")
    Test:ExpectError("Lua_ExtraMainCamera have not MainCamera's parent...")
    Game:RemoveExtraCamera("Missing")
    Test:ExpectError("Lua_RemoveExtraCamera have not MainCamera's parent...")
    Test:Equal({Game:GetMainCamera(), Game:GetExtraCamera()}, {})
    Test:Equal({Game:GetUIPosition(3, 4, 5)}, {3, 4})
end)

Test:Case("the built-in camera orbits its target and looks at it", function()
    camera = Game:InitMainCameraI("Missing")
    camera:LookTarget(hero)
    Test:Wait(2)
    Test:Equal({Game:GetMainCamera(), Game:GetTagMainCamera(), camera.target}, {camera, camera, hero})
    Test:Near(camera.ml_target.position, {x = 10, y = 0.6, z = 5})
    Test:Near({LocalPosition(), camera:virtualPos(16, 0, 32)}, {kOrbit, kOrbit})
    Test:Near({Game:GetUIPosition(10, 0.6, 5)}, {0, 0}, 0.01)

    camera:UseParam({LRAngle = 90, offset = {y = 2}})
    Test:Near(LocalPosition(), kOrbit, nil, "not before a flush")
    camera:Flush()
    camera.offsetZ = 1
    Test:Wait()
    Test:Near(camera.position, {x = 10 + kOrbit.z, y = 2 + kOrbit.y, z = 6})
    camera:UseParam({LRAngle = 0, offset = {y = 0.6}})
end)

Test:Case("targets can be changed, dropped and destroyed", function()
    local other = Test:Spawn('{"position": [-4, 1, 0]}')
    camera.target = hero
    camera.target = other
    camera:Flush()
    Test:Wait()
    local before = camera.position
    Test:Near(before, {x = -4, y = 1.6 + kOrbit.y, z = kOrbit.z})
    camera:ResetParam(hero)
    Test:Wait()
    Test:Near({camera.position, camera.offset}, {before, {x = -14, y = 1.6, z = -5}})

    camera:SetOffSet(0, 0.6, 0)
    camera:LookTarget(other)
    other:SetLocalPosition(7, 0, 0)
    camera:LookTarget(nil)
    Test:Near({camera.parent.position, camera.target}, {{x = 7, y = 0.6, z = 0}})
    camera:LookTarget(other)
    Test:Destroy(other)
    Test:Wait(2)
    Test:Near({camera.parent.position.x, camera.target}, {7})
    camera:LookTarget(hero)
end)

Test:Case("a flush's callback can start the next flush", function()
    local registry, log = _GetRegistryCount(), {}
    camera.distance = 10
    camera:Flush(true, {time = 0.1, onstart = function() log[1] = Distance() end, oncomplete = function()
        log[2], camera.distance = Distance(), 16
        camera:Flush(true, {time = 0.1, oncomplete = function() log[3] = Distance() end})
    end})
    Test:WaitSeconds(0.4)
    Test:Near(log, {16, 10, 16})
    Test:Equal(_GetRegistryCount(), registry)

    camera.distance = 10
    camera:Flush(true)
    Test:WaitSeconds(1.5)
    Test:Near(Distance(), 13, 0.2, "the completed table is gone, so this takes three seconds")
    Test:WaitSeconds(1.6)
    camera.distance = 16
    camera:Flush()
end)

Test:Case("so can its start function", function()
    local started, starts = Test:Recorder()
    camera:Flush(true, {time = 0.1, onstart = function()
        camera:Flush(true, {time = 0.1, delay = 0.04, onstart = started})
    end})
    Test:WaitSeconds(0.3)
    Test:Equal(#starts, 1)
end)

Test:Case("shakes wait out their delay, and leave the pivot where it was", function()
    for _, shake in ipairs({
        function() camera:DoShake(3, 0.3, 0.2) end,
        function() Scene:Shake(9, 0.2) end,
    }) do
        shake()
        Test:WaitSeconds(0.16)
        Test:Equal(IsPivotDisplaced(), false)
        Test:WaitSeconds(0.3)
        Test:Equal(IsPivotDisplaced(), true)
        Test:Near(camera.parent.position, {x = 10, y = 0.6, z = 5}, 0.3)
        Test:WaitSeconds(0.14)
        Test:Equal(IsPivotDisplaced(), false)
    end
    Scene:Shake(15)
    Test:Wait()
    Test:Equal(IsPivotDisplaced(), false)
end)

Test:Case("a push-in holds and returns", function()
    Scene:CameraMove(4, 0.2, 0.5, 0)
    Test:WaitSeconds(0.1)
    Test:Near(Distance(), 14, 0.01)
    Test:WaitSeconds(0.3)
    Test:Near({Distance(), camera.bDoMove}, {12, true})
    Test:WaitSeconds(0.3)
    Test:Near({Distance(), camera.bDoMove}, {16, false})
end)

Test:Case("numbers that are none leave the camera somewhere", function()
    local nan = 0 / 0
    camera:DoShake(nan, 0.1, nan)
    Scene:CameraMove(math.huge, -1, 0, nan)
    Test:WaitSeconds(0.3)
    Test:Near(camera.position, {x = 10, y = 0.6 + kOrbit.y, z = 5 + kOrbit.z})
end)

Test:Case("fades chain, run in real time and drop requests while they run", function()
    local done, calls = Test:Recorder()
    Test:SetTimeScale(0)
    camera:MaskCamera(0.1, true, function() camera:MaskCamera(0.1, false, done) end)
    Test:WaitSeconds(0.16)
    Test:Equal({IsPlaneShown(), #calls}, {true, 0})
    Test:WaitSeconds(0.1)
    Test:Equal({IsPlaneShown(), #calls}, {false, 1})
    Test:SetTimeScale(1)

    camera:MaskCamera(0.1, true, error)
    camera:MaskCamera(0, false, done)
    Test:WaitSeconds(0.2)
    Test:Equal({IsPlaneShown(), #calls}, {true, 2})
    camera:MaskCamera(-1, false, done)
    Test:Equal({IsPlaneShown(), #calls}, {false, 3})
end)

Test:Case("bad arguments are refused", function()
    camera:UseParam(1)
    Test:ExpectWarning("Lua Game Camera UseParam parm table excepted.")
    camera.offset = 1
    Test:ExpectWarning("LuaGameCamera set offset attribute parm table excepted.")
    camera:ResetParam({})
    Test:ExpectWarning("LuaGameCamera ResetParam param1 is not luaObject....")
    camera.middleGrey = 1
    Test:Equal(camera.middleGrey, nil)
end)

Test:Case("an extra camera stands in for the main one", function()
    Game:AddExtraCamera("Cameras/Close")
    Test:Equal({Game:GetExtraCamera().name, camera.enabled}, {"Close", false})
    Game:RemoveExtraCamera("Close")
    Test:Equal({Game:GetExtraCamera(), camera.enabled}, {nil, true})
end)

Test:Case("a template without a camera still gives a game camera", function()
    Test:Write("BuiltIn/Bare.json", "{}")
    local bare = Game:InitMainCameraI("Bare")
    Test:ExpectWarning("the camery prefab not have camera component!")
    bare.enabled = true
    bare:SetClearFlags(2)
    Test:Wait()
    Test:Equal({bare.enabled, bare.distance, Game:GetMainCamera()}, {false, 16})
end)
