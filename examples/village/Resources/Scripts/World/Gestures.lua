-- Fingers on the world move the camera: one dragged across it turns the view, and two pinched or
-- spread zoom it, and turn it as they go. The left button counts as a finger. A finger that came
-- down on the interface, as on the joystick or on an item in the bag, takes no part.

local Events = Import("Core/Events")
local Fingers = Import("Core/Fingers")
local View = Import("World/View")

local kTurnPerHeight = 150 -- degrees, for a drag as long as the screen is high

local last -- the fingers' middle and spread in the last frame

local function ScreenHeight()
    return select(2, Game:GetResolution())
end

-- The first two fingers that are down on the world, oldest first.
local function FingersOnWorld()
    local onWorld = {}
    for _, finger in ipairs(Fingers.All()) do
        if finger.isOnWorld and finger.isDown and #onWorld < 2 then
            onWorld[#onWorld + 1] = finger
        end
    end
    return onWorld
end

local function Measure(onWorld)
    local first, second = onWorld[1], onWorld[2] or onWorld[1]
    local spread = math.sqrt((first.x - second.x) ^ 2 + (first.y - second.y) ^ 2)
    return {who = first.id .. "," .. second.id, x = (first.x + second.x) / 2, spread = spread}
end

-- Until a finger drags, the fingers' measure stays where they came down, so that the first step
-- makes up for the way to the threshold.
local function Steer(onWorld)
    local now = #onWorld > 0 and Measure(onWorld) or nil
    if not now or not last or last.who ~= now.who then
        last = now
        return
    end
    if not (onWorld[1].drags or (onWorld[2] and onWorld[2].drags)) then
        return
    end
    local turn = (now.x - last.x) / ScreenHeight() * kTurnPerHeight
    local zoom = 0
    if #onWorld == 2 and now.spread > 0 then
        zoom = View.camera.distance * (last.spread / now.spread - 1)
    end
    View.Adjust(turn, zoom)
    last = now
end

Events.On("Frame", function()
    local onWorld = FingersOnWorld()
    if View.camera and View.camera.enabled then
        Steer(onWorld)
    else
        last = nil
    end
end)
