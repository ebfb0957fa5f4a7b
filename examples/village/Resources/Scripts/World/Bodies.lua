-- Keeps bodies apart. Paths are found on the ground alone, which knows nothing of the creatures on
-- it, so each frame two that stand in each other part. One that walks into the other stops there,
-- as a walk holds its actor to its path, and steps back out of it: the one that walked in gives
-- way, and two that both walked or both stood share the step. A large body that stands is also
-- kept out of the walls, from which the ground keeps only a walker's clearance.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")

local Bodies = {}

-- Half the width of each model's body, as its collider has it where it has one.
local kRadius = {Boss = 0.75, Monster = 0.45, Elder = 0.35}
local kDefaultRadius = 0.35
-- How far the walkable ground keeps a walker's middle from a wall.
local kWalkerClearance = 0.5
local kWallProbes = 8 -- rays round a large body
local kProbeHeight = 0.5 -- above the feet, under the roofs' eaves
local kShortOfWall = 0.6 -- where Scene:CheckCollisionPosI ends a move before a wall

function Bodies.Radius(creature)
    return kRadius[creature.model] or kDefaultRadius
end

local function Flat(actor)
    local x, y, z = actor:GetPosition()
    return {x = x, y = y, z = z}
end

-- How far from the point a straight move that way may go, up to the distance, before a wall.
local function Room(at, dx, dz, distance)
    local x, _, z = Scene:CheckCollisionPosI(at.x, at.y + kProbeHeight, at.z, dx, 0, dz, distance)
    return (x - at.x) * dx + (z - at.z) * dz
end

-- Moves it on the ground by length along the unit direction dx, dz, as far as no wall stands in
-- the way.
local function Shift(creature, at, dx, dz, length)
    local step = math.max(0, math.min(length, Room(at, dx, dz, length)))
    if step > 0 then
        at.x, at.z = at.x + dx * step, at.z + dz * step
        creature.actor:SetPosition(at.x, at.y, at.z)
    end
end

-- Whether it walks towards the point, and stops if so. One that walks away goes on.
local function StopsBefore(creature, at, point)
    local actor = creature.actor
    if not actor.bMoving then
        return false
    end
    local facing = math.rad(actor.direction)
    if math.sin(facing) * (point.x - at.x) + math.cos(facing) * (point.z - at.z) <= 0 then
        return false
    end
    actor:MoveStopI(false)
    return true
end

-- The share of the parting that each takes: the one that walked into the other gives way.
local function Shares(a, b, places)
    local aWalked = StopsBefore(a, places[a], places[b])
    local bWalked = StopsBefore(b, places[b], places[a])
    if aWalked == bWalked then
        return 0.5, 0.5
    end
    return aWalked and 1 or 0, bWalked and 1 or 0
end

local function Part(a, b, places)
    local here, there = places[a], places[b]
    local dx, dz = there.x - here.x, there.z - here.z
    local distance = math.sqrt(dx * dx + dz * dz)
    local overlap = Bodies.Radius(a) + Bodies.Radius(b) - distance
    if overlap <= 0 then
        return
    end
    if distance <= 0 then
        dx, dz, distance = 1, 0, 1 -- one right on the other goes aside
    end
    local aShare, bShare = Shares(a, b, places)
    local ux, uz = dx / distance, dz / distance
    Shift(a, here, -ux, -uz, overlap * aShare)
    Shift(b, there, ux, uz, overlap * bShare)
end

-- Rays round a body there find the walls that it would reach into: the way out of them, as a unit
-- direction and a length.
local function WallPush(at, radius)
    local pushX, pushZ = 0, 0
    for probe = 1, kWallProbes do
        local angle = 2 * math.pi * probe / kWallProbes
        local dx, dz = math.sin(angle), math.cos(angle)
        local wall = Room(at, dx, dz, radius + kShortOfWall) + kShortOfWall
        if wall < radius then
            pushX, pushZ = pushX - dx * (radius - wall), pushZ - dz * (radius - wall)
        end
    end
    local length = math.sqrt(pushX * pushX + pushZ * pushZ)
    if length == 0 then
        return 0, 0, 0
    end
    return pushX / length, pushZ / length, length
end

local function IsLarge(creature)
    return Bodies.Radius(creature) > kWalkerClearance
end

-- Where the creature may stand at x, z, or as near as it may: a place to walk to.
function Bodies.ClearOfWalls(creature, x, z)
    if not IsLarge(creature) then
        return x, z
    end
    local dx, dz, length = WallPush({x = x, y = 0, z = z}, Bodies.Radius(creature))
    return x + dx * length, z + dz * length
end

local function KeepOutOfWalls(creature, at)
    if IsLarge(creature) and not creature.actor.bMoving then
        Shift(creature, at, WallPush(at, Bodies.Radius(creature)))
    end
end

-- Those on their feet: a beaten hero lies where she fell.
local function Standing()
    local standing, places = {}, {}
    for _, creature in ipairs(Creatures.All()) do
        if creature.health > 0 then
            table.insert(standing, creature)
            places[creature] = Flat(creature.actor)
        end
    end
    return standing, places
end

Events.On("Frame", function()
    local standing, places = Standing()
    for first = 1, #standing do
        for second = first + 1, #standing do
            Part(standing[first], standing[second], places)
        end
        KeepOutOfWalls(standing[first], places[standing[first]])
    end
end)

return Bodies
