-- Loot and experience for slain monsters.

local Combat = Import("Fight/Combat")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Loot = Import("World/Loot")
local Tasks = Import("Core/Tasks")

local Rewards = {}

local kPointsPerLevel, kHealthPerLevel = 100, 20
local kDropInterval = 0.45

local points = 0
local wonTrophies = {}

local function Needed()
    return Creatures.hero.level * kPointsPerLevel
end

local function Announce(gained)
    Events.Emit("Experience", points, Needed(), Creatures.hero.level, gained)
end

local function LevelUp(hero)
    points = points - Needed()
    hero.level, hero.maxHealth = hero.level + 1, hero.maxHealth + kHealthPerLevel
    if hero.health > 0 then
        Combat.Heal(hero)
    end
    AudioManager:Play2DSound("Art/Sounds/Heal")
    Events.Emit("Notice", ("You have reached level %d."):format(hero.level))
end

function Rewards.GiveExperience(gained)
    points = points + gained
    while points >= Needed() do
        LevelUp(Creatures.hero)
    end
    Announce(gained)
end

local function DropLoot(about, place)
    local items = {table.unpack(about.loot)}
    if not wonTrophies[about] then
        wonTrophies[about] = true
        table.insert(items, about.trophy)
    end
    for _, item in ipairs(items) do
        Loot.Drop(item, place, Creatures.hero)
        Tasks.Wait(kDropInterval)
    end
end

Events.On("HudReady", function()
    Tasks.After(0, Announce)
end)

Events.On("Died", function(creature)
    if creature.about then
        Rewards.GiveExperience(creature.about.experience)
        Tasks.Start(DropLoot, creature.about, creature.actor.position)
    end
end)

return Rewards
