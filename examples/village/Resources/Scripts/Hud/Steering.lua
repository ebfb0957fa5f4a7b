-- Turns the on-screen joystick, WASD and the arrow keys into the event Steer.

local Events = Import("Core/Events")
local Hero = Import("World/Hero")
local Keys = Import("Core/Keys")
local Panels = Import("Core/Panels")

local kWays = {
    {letter = "W", arrow = "Up", x = 0, y = 1},
    {letter = "S", arrow = "Down", x = 0, y = -1},
    {letter = "A", arrow = "Left", x = -1, y = 0},
    {letter = "D", arrow = "Right", x = 1, y = 0},
}

-- A letter counts only from a press that came as a hot key, so typing never walks.
local pressed = {}
local isTyping = false
local keysX, keysY = 0, 0

local function ReadKeys()
    local x, y = 0, 0
    for _, way in ipairs(kWays) do
        pressed[way] = pressed[way] and Keys.IsHeld(way.letter)
        if pressed[way] or (not isTyping and Keys.IsHeld(way.arrow)) then
            x, y = x + way.x, y + way.y
        end
    end
    if x ~= keysX or y ~= keysY then
        keysX, keysY = x, y
        local length = math.max(math.sqrt(x * x + y * y), 1)
        Events.Emit("Steer", x / length, y / length)
    end
end

-- The host gives a direction in the world; this turns it back to the screen.
local function OnJoystick(x, z)
    local yaw = math.rad(Hero.CameraYaw())
    local sin, cos = math.sin(yaw), math.cos(yaw)
    Events.Emit("Steer", x * cos - z * sin, x * sin + z * cos)
end

Events.On("Typing", function(typing)
    isTyping = typing
end)

Events.On("Frame", function()
    if Panels.Get("Hud/Joystick") then
        ReadKeys()
    end
end)

Events.On("HudReady", function()
    Panels.Open("Hud/Joystick")
    Input:RegiestJoyStickEvent(OnJoystick)
    for _, way in ipairs(kWays) do
        Keys.Bind(way.letter, function()
            pressed[way] = true
        end)
    end
end)
