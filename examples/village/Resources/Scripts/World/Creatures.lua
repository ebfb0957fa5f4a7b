-- Everybody who lives in the world. A creature is a table with id, name, kind ("hero", "villager"
-- or "monster"), model, actor, health, maxHealth and level.

local Events = Import("Core/Events")

local Creatures = {
    hero = nil,
    -- The entity type of each kind, which is also its mask in the scene's queries.
    types = {hero = 8, villager = 4, monster = 16},
}

local byId = {}
local lastId = 0

local function Enter(creature, x, z)
    creature.actor:SetPosition(x, 0, z)
    byId[creature.id] = creature
    Events.Emit("Spawned", creature)
    return creature
end

-- Takes name, kind, model, x and z, and optionally direction, level and health.
function Creatures.Spawn(about)
    lastId = lastId + 1
    local actor = Scene:CreateActorI(lastId, about.model, true)
    ResManager:CreateActorI(about.model, actor)
    actor.type = Creatures.types[about.kind]
    actor.direction = about.direction or 0

    local health = about.health or 100
    local creature = {
        id = lastId, name = about.name, kind = about.kind, model = about.model, actor = actor,
        health = health, maxHealth = health, level = about.level or 1,
    }
    if about.kind == "hero" then
        Creatures.hero = creature
        Scene:SetMainPlayer(actor)
        actor.tag = "MainPlayer" -- by which the maps find it
    end
    return Enter(creature, about.x, about.z)
end

-- The actor stays in sight for the delay, and then waits in the scene's cache for a while.
function Creatures.Remove(creature, delay)
    if byId[creature.id] then
        byId[creature.id] = nil
        Events.Emit("Removed", creature)
        creature.actor:MoveStopI(false)
        Scene:RemoveActor(creature.actor, delay or 0)
    end
end

-- Brings a removed creature back as it was. Gives nil when its actor has expired meanwhile.
function Creatures.Revive(creature, x, z)
    return Scene:GetCacheEntity(creature.id) and Enter(creature, x, z)
end

-- These two give nil for what is removed, or no creature.
function Creatures.Get(id)
    return byId[id]
end

function Creatures.Of(entity)
    return byId[entity.id]
end

-- A new array of all creatures, or of those of one kind, oldest first.
function Creatures.All(kind)
    local found = {}
    for _, creature in pairs(byId) do
        if not kind or creature.kind == kind then
            table.insert(found, creature)
        end
    end
    table.sort(found, function(a, b) return a.id < b.id end)
    return found
end

-- The creatures of a kind in an area in front of another, nearest first. The area is {radius},
-- {radius, angle} for a fan, or {width, length}.
function Creatures.InArea(center, kind, area)
    local kCircle, kFan, kRectangle = 1, 3, 4
    local shape = area.length and kRectangle or area.angle and kFan or kCircle
    local x, y, z = center.actor:GetPosition()
    local entities = Scene:QueryEntity(center.id, Creatures.types[kind], shape, x, y, z,
        area.radius or area.width, area.angle or area.length, center.actor.direction)

    local found = {}
    for _, entity in ipairs(entities or {}) do
        table.insert(found, Creatures.Of(entity))
    end
    return found
end

Events.On("EntityPicked", function(entity)
    if Creatures.Of(entity) then
        Events.Emit("Picked", Creatures.Of(entity))
    end
end)

return Creatures
