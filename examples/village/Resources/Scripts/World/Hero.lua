-- Walks the hero: to a click on the ground, or the way that "Steer" points. Space leaps ahead, and a
-- second tap on the ground close after the first leaps there, or as far towards it as a leap goes.

local Actions = Import("World/Actions")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Keys = Import("Core/Keys")
local Tasks = Import("Core/Tasks")

local Hero = {}

local kLeftButton = 0
-- Steering walks to a point this far ahead, and moves that point on this often.
local kStride = 2.5
local kStrideInterval = 0.1
local kShortestStride = 0.8
-- Degrees to try off the steered direction, so that the hero slides along a wall.
local kSwerves = {0, 35, -35, 70, -70}
local kLeapLength = 5
local kMark = "Effects/Mark" -- where a tap on the ground sends him
-- A second tap this soon after the first, and this near it on the screen's height, is a double tap.
local kDoubleTapSeconds = 0.4
local kDoubleTapShare = 0.08

local isLocked = false
local steering -- degrees clockwise from the top of the screen
local nextStride = 0
local lastTap -- {x, y, at} of the last tap on the ground, in pixels
-- A press that takes the focus from a menu or a text field only closes it. The focus goes in the
-- frame of the press, before the press is told.
local isTyping, typingEndedAt = false, nil
local isPressSpent = false
local markId -- the scene's effect, made at the first tap on the ground of each level

function Hero.CanAct()
    local hero = Creatures.hero
    return hero ~= nil and not isLocked and hero.health > 0 and not Actions.IsBusy(hero)
end

-- `arrived` is called when the walk ends by itself, and `started(actor, points)` with its path.
function Hero.WalkTo(x, z, arrived, started)
    if Hero.CanAct() then
        Creatures.hero.actor:MoveStartI(x, 0, z, true, arrived, started)
    end
end

function Hero.Stop()
    if Creatures.hero then
        Creatures.hero.actor:MoveStopI(false)
    end
end

-- Takes the hero out of the player's hands, as for a cut-scene.
function Hero.SetLocked(locked)
    isLocked = locked
    if locked then
        Hero.Stop()
    end
end

function Hero.CameraYaw()
    local camera = Game:GetMainCamera()
    local eye, hero = camera.position, Creatures.hero.actor.position
    return math.deg(math.atan(hero.x - eye.x, hero.z - eye.z))
end

-- The point that far in that direction, or short of a wall; nil when there is hardly any room.
local function PointAhead(direction, distance)
    local here = Creatures.hero.actor.position
    local dx, dz = math.sin(math.rad(direction)), math.cos(math.rad(direction))
    local x, _, z = Scene:CheckCollisionPosI(here.x, here.y + 0.5, here.z, dx, 0, dz, distance)
    if (x - here.x) * dx + (z - here.z) * dz > kShortestStride then
        return {x = x, z = z}
    end
end

local function Stride(direction)
    for _, swerve in ipairs(kSwerves) do
        local point = PointAhead(direction + swerve, kStride)
        if point then
            return Hero.WalkTo(point.x, point.z)
        end
    end
    Hero.Stop()
end

-- In that direction, as far as a wall lets him, and no farther than a leap reaches.
local function LeapTowards(direction, distance)
    if Hero.CanAct() then
        local actor = Creatures.hero.actor
        local length = math.min(distance or kLeapLength, kLeapLength)
        Actions.Leap(Creatures.hero, PointAhead(direction, length) or actor.position)
    end
end

Keys.Bind("Space", function()
    if Creatures.hero then
        LeapTowards(Creatures.hero.actor.direction)
    end
end)

Events.On("Steer", function(x, y)
    if x ~= 0 or y ~= 0 then
        steering = math.deg(math.atan(x, y))
    elseif steering then
        steering = nil
        Hero.Stop()
    end
end)

Events.On("Frame", function()
    if steering and Tasks.Now() >= nextStride and Hero.CanAct() then
        nextStride = Tasks.Now() + kStrideInterval
        Stride(Hero.CameraYaw() + steering)
    end
end)

local function MarkSpot(x, z)
    if Hero.CanAct() then
        markId = markId or Scene:NewEffectI(kMark, x, 0, z, true)
        Scene:PlayEffect(markId, x, 0, z, true)
    end
end

-- Whether this tap on the ground follows the last one closely; a third tap starts anew.
local function IsDoubleTap()
    local x, y = Input:GetMousePos()
    local last, now = lastTap, Tasks.Now()
    local near = kDoubleTapShare * select(2, Game:GetResolution())
    lastTap = {x = x, y = y, at = now}
    if last and now - last.at <= kDoubleTapSeconds and (x - last.x) ^ 2 + (y - last.y) ^ 2 <= near ^ 2 then
        lastTap = nil
        return true
    end
    return false
end

Events.On("Typing", function(typing)
    isTyping = typing
    typingEndedAt = not typing and Tasks.Now() or typingEndedAt
end)

Events.On("PointerDown", function()
    isPressSpent = isTyping or typingEndedAt == Tasks.Now()
end)

Events.On("GroundClicked", function(button)
    if button ~= kLeftButton or isPressSpent or not Hero.CanAct() then
        return
    end
    local x, _, z = Scene:HeightFromMouse()
    if IsDoubleTap() and x then
        local here = Creatures.hero.actor.position
        local dx, dz = x - here.x, z - here.z
        LeapTowards(math.deg(math.atan(dx, dz)), math.sqrt(dx ^ 2 + dz ^ 2))
    elseif x then
        Hero.WalkTo(x, z)
        MarkSpot(x, z)
    end
end)

-- A level that loads forgets the scene's effects.
Events.On("WorldReady", function()
    markId = nil
end)

return Hero
