-- Fingers on the world move the camera: one dragged across it turns the view, and two pinched or
-- spread zoom it, and turn it as they go. The left button counts as a finger. A finger that came
-- down on the interface, as on the joystick or on an item in the bag, takes no part.

local Events = Import("Core/Events")
local View = Import("World/View")

local kBegan, kEnded, kCanceled = 0, 3, 4
local kTurnPerHeight = 150 -- degrees, for a drag as long as the screen is high
-- Of the screen's height: a finger that moves less may still be tapping, and turns nothing yet.
local kStillShare = 0.03

local fingers = {} -- by finger id: where it came down, whether on the world, whether it drags
local last -- the fingers' middle and spread in the last frame

local function ScreenHeight()
    return select(2, Game:GetResolution())
end

local function Follow(index, seen)
    local touch = Input:GetTouch(index)
    if not touch then
        return
    end
    local id, phase = touch:FingerId(), touch:Phase()
    local x, y = touch:Position()
    local finger = fingers[id]
    -- One first seen after its landing came while the view was not to be moved.
    if not finger or phase == kBegan then
        finger = {id = id, fromX = x, fromY = y, isOnWorld = phase == kBegan and not Input:IsTouchOnUI(index)}
        fingers[id] = finger
    end
    seen[id] = true
    local reach = kStillShare * ScreenHeight()
    finger.drags = finger.drags or (x - finger.fromX) ^ 2 + (y - finger.fromY) ^ 2 > reach ^ 2
    finger.x, finger.y = x, y
    if finger.isOnWorld and phase ~= kEnded and phase ~= kCanceled then
        return finger
    end
end

-- The first two fingers on the world, oldest first.
local function FingersOnWorld()
    local onWorld, seen = {}, {}
    for index = 0, Input:GetTouchCount() - 1 do
        local finger = Follow(index, seen)
        if finger and #onWorld < 2 then
            onWorld[#onWorld + 1] = finger
        end
    end
    for id in pairs(fingers) do
        if not seen[id] then
            fingers[id] = nil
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
