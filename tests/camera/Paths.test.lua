local function Point(x)
    local zero = {x = 0, y = 0, z = 0}
    return {controlpoint = {x = x, y = 0, z = 0}, forwardControlPoint = zero, backwardControlPoint = zero}
end

local target = Test:Spawn('{"name": "Target"}')

Test:Case("an imported path reads back, and is flown at its speed", function()
    local path = Game:AddCameraPath()
    local speed = {positionModes = 1, point = 0, percent = 0.5, curvePercentage = 0, speed = 5}
    local turn = {x = 0, y = 1, z = 0, w = 0, positionModes = 0, cpointA = 0, cpointB = 1, percent = 0, curvePercentage = 1.5}
    path:ImportProperty({
        controlpoints = {Point(0), Point(10)}, isLoop = false, interpolation = 0, Tension = 0.5,
        localPosition = {y = 3}, animMode = 0, speed = 100, Orientations = {turn},
        speedArr = {speed, {positionModes = 2, speed = 9}, {positionModes = 1, point = 2}, "junk"},
    })
    Test:ExpectWarning("LuaPathCamera can't find key:Bias")
    path.controlpoints = "no table"
    Test:Equal({path.controlpoints, path.speedArr, path.Orientations}, {{Point(0), Point(10)}, {speed}, {turn}})
    Test:Equal({path.dwType, path.Tension}, {2, 0.5})

    path.animtarget = target
    Test:Wait(2)
    Test:Equal(target.position.y, 0, "it waits for Play")
    path:Play()
    Test:WaitSeconds(1)
    path:Stop()
    Test:Wait(2)
    Test:Near({target.position, {target:GetLocalRotate()}}, {{x = 5, y = 3, z = 0}, {0, 180, 0}}, 0.01)

    path:Clear()
    Test:Equal({path.controlpoints, path.speedArr, path.Orientations}, {{}, {}, {}})
end)

Test:Case("paths of no and of one point, and a lost target, are harmless", function()
    local path = Game:AddCameraPath()
    path:SetAnimTarget(target)
    path:SetAnimTarget(nil)
    Test:ExpectWarning("LuaPahtCamera  Lua SetTarget is not LuaObject...")
    path.animMode = 1
    path:Play()
    Test:Wait(2)
    path:AddPoint({x = 1, y = 2, z = 3})
    Test:Wait(2)
    Test:Near(target.position, {x = 1, y = 2, z = 3})
    Test:Destroy(target)
    Test:Wait(2)
end)
