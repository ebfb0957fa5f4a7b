-- Loot springs out of a point, bounces, and flies to whoever has earned it.

local Events = Import("Core/Events")

local Loot = {}

local kSpread = 1.6
local kSize = 0.8
local kLinear = 21

local function Frame(point, height, turn)
    return {pos = {x = point.x, y = point.y + height, z = point.z}, rotate = {y = turn}}
end

local function Between(from, to, share)
    local function Mix(axis) return from[axis] + (to[axis] - from[axis]) * share end
    return {x = Mix("x"), y = Mix("y"), z = Mix("z")}
end

local function Collect(model, item, creature)
    local function Take()
        ResManager:DestroyEntity(model)
        AudioManager:Play2DSound("Art/Sounds/Coin")
        Events.Emit("Looted", item)
    end
    local chest = creature.actor:GetBone("Chest")
    if chest then
        LuaItween:TraceTo(model, chest, {time = 0.3, delay = 0.3, easetype = kLinear, oncomplete = Take})
    else
        ResManager:DestroyEntity(model)
    end
end

-- Ends in "Looted". Returns the flying entity.
function Loot.Drop(item, from, creature)
    local angle = math.random() * 2 * math.pi
    local to = {x = from.x + kSpread * math.sin(angle), z = from.z + kSpread * math.cos(angle)}
    to.y = select(2, Scene:QueryHeight(to.x, to.z)) or from.y

    local model = ResManager:CreateEntityI(item.model or "Art/Models/Sack", 0)
    model.scale = kSize
    model:SetLocalPosition(from.x, from.y + 1, from.z)
    LuaItween:FlyAction(model, {
        animation = {duration = 0.9, oncomplete = function() Collect(model, item, creature) end},
        keyframes = {
            [0] = Frame(from, 1, 0),
            [30] = Frame(Between(from, to, 0.4), 2.4, 220),
            [65] = Frame(Between(from, to, 0.8), 0.3, 470),
            [82] = Frame(Between(from, to, 0.9), 0.8, 600),
            [100] = Frame(to, 0.3, 720),
        },
    })
    return model
end

return Loot
