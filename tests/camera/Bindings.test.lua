Test:Case("a camera's lens is set from Lua", function()
    local camera = Test:Spawn('{"components": {"Camera": {}, "LuaCamera": {}}}')
    camera:SetFieldOfView(50)
    camera:SetCullMask(-2)
    camera.farClipPlane = 70
    Test:Equal({camera.FieldOfView, camera.cullingMask, camera.farClipPlane}, {50, -2, 70})
    camera:SetClearColor(0.5, 1, 0, 0)
    Test:Near(Test:Field(camera, "Camera", "backgroundColor"), {r = 1, g = 0, b = 0, a = 0.5})
    for kind, isOrthographic in ipairs({true, false}) do
        camera:SetProjection(kind)
        Test:Equal(Test:Field(camera, "Camera", "orthographic"), isOrthographic)
    end

    camera:LookAt(5, 0, 0)
    camera:LookAt({})
    Test:Near({camera:GetLocalRotate()}, {0, 90, 0})
end)

Test:Case("a camera takes a rendering path from -1 to 2, and ignores others", function()
    local camera = Test:Spawn('{"components": {"Camera": {}, "LuaCamera": {}}}')
    Test:Equal(Test:Field(camera, "Camera", "renderingPath"), -1)
    for _, case in ipairs({{2, 2}, {3, 2}, {-2, 2}, {0, 0}, {1, 1}, {-1, -1}, {2.5, 0}}) do
        camera:SetRenderPath(case[1])
        Test:Equal(Test:Field(camera, "Camera", "renderingPath"), case[2], case[1])
    end
end)

Test:Case("a template can fix a game camera's type, and keep it behind its target", function()
    local rig = Test:Spawn([[{"children": [{"name": "Hero"}, {"name": "Boss", "position": [9, 3, 0]},
        {"name": "Pivot", "children": [{"name": "Eye", "components": {"Camera": {}, "GameCameraVisible": {},
            "LuaGameCamera": {"Target": "/Hero", "dir_Target": "/Boss"}}}]}]}]])
    Test:Wait(2)
    local camera = Game:FindChild(rig, "Pivot/Eye")
    Test:Near({camera.type, camera.LRAngle}, {1, 90})

    Test:Spawn('{"components": {"GameCameraVisible": {}}}')
    Test:Wait()
    Test:ExpectWarning("CameCameraVisible can't find component LuaGameCamera...")
end)
