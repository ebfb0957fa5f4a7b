-- The flight over the village with which the game opens. Any key or click skips it.

local Events = Import("Core/Events")
local Hero = Import("World/Hero")
local Tasks = Import("Core/Tasks")
local View = Import("World/View")

local Opening = {}

local kCatmullRom, kAtPoint = 2, 1
local kArrived = 0.02

-- Speeds are whole units a second. The flight ends where the game's camera stands.
local kShots = {
    {x = 47, y = 13, z = -30, pitch = 10, yaw = -34, speed = 7},
    {x = 27, y = 17, z = -36, pitch = 20, yaw = -42, speed = 12},
    {x = 9, y = 13, z = -43, pitch = 24, yaw = -20, speed = 9},
}
local kLandingSpeed = 3

local camera, path, flight

local function Orientation(shot, point)
    local pitch, yaw = math.rad(shot.pitch) / 2, math.rad(shot.yaw) / 2
    return {
        x = math.sin(pitch) * math.cos(yaw),
        y = math.cos(pitch) * math.sin(yaw),
        z = -math.sin(pitch) * math.sin(yaw),
        w = math.cos(pitch) * math.cos(yaw),
        positionModes = kAtPoint,
        point = point,
    }
end

local function BuildPath(shots)
    local built, orientations, speeds = Game:AddCameraPath(), {}, {}
    for i, shot in ipairs(shots) do
        built:AddPoint(shot)
        orientations[i] = Orientation(shot, i - 1)
        speeds[i] = {positionModes = kAtPoint, point = i - 1, speed = shot.speed}
    end
    built.interpolation, built.Orientations, built.speedArr = kCatmullRom, orientations, speeds
    return built
end

local function LandingShot()
    local orbit = View.camera
    local target, offset, x, y, z = orbit.target.position, orbit.offset, orbit:GetLocalPosition()
    return {
        x = target.x + offset.x + x, y = target.y + offset.y + y, z = target.z + offset.z + z,
        pitch = orbit.UDAngle, yaw = orbit.LRAngle, speed = kLandingSpeed,
    }
end

local function ShowGame(isShown)
    View.camera.enabled = isShown
    UIManager:GetUICamera().enabled = isShown
    Hero.SetLocked(not isShown)
end

local function Fly()
    local shots, landing = {table.unpack(kShots)}, LandingShot()
    table.insert(shots, landing)
    camera, path = ResManager:CreateObjectI("Cameras/Opening"), BuildPath(shots)
    camera.cullingMask = View.camera.cullingMask
    path:SetAnimTarget(camera)
    path:Play()
    ShowGame(false)
    repeat
        Tasks.Wait()
        local at = camera.position
    until math.abs(at.x - landing.x) + math.abs(at.z - landing.z) < kArrived
    Opening.Skip()
end

function Opening.IsPlaying()
    return camera ~= nil
end

function Opening.Skip()
    if camera then
        Tasks.Stop(flight)
        camera.enabled = false
        ResManager:DestroyObject(camera)
        ResManager:DestroyObject(path)
        camera, path = nil, nil
        ShowGame(true)
    end
end

Events.On("WorldReady", function()
    flight = Tasks.Start(Fly)
end)
Events.On("KeyDown", Opening.Skip)
Events.On("PointerDown", Opening.Skip)

return Opening
