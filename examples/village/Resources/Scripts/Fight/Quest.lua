-- The elder's errand: clear the camp, and come back for the reward.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Items = Import("Data/Items")
local Loot = Import("World/Loot")
local Monsters = Import("Data/Monsters")
local Rewards = Import("Fight/Rewards")

local Quest = {stage = "offered"}

local kCamp = {x = 16, z = 36}
local kExperience = 150

-- By stage: what the elder says when he is next picked, and what the player is to do.
local kStages = {
    offered = {task = "Talk to Elder Rowan",
        line = "Goblins camp beyond the north gate. Drive them out, and my old ring is yours."},
    hunting = {task = "Clear the camp: %d of %d",
        line = "Follow the road north, and keep out of the chief's reach."},
    cleared = {task = "Return to Elder Rowan",
        line = "The village is in your debt. Wear this, and stand tall."},
    done = {line = "We all sleep better now. Thank you."},
}

local elder
local slain = {} -- a set of entries of Data/Monsters
local slainCount = 0

local function Enter(stage)
    local task = kStages[stage].task
    Quest.stage, elder.line = stage, kStages[stage].line
    Events.Emit("QuestChanged", task and task:format(slainCount, #Monsters))
end

-- Where the player should go next; nil when all is done.
function Quest.Goal()
    if Quest.stage == "hunting" then
        return kCamp
    end
    return Quest.stage ~= "done" and elder and elder.actor.position or nil
end

Events.On("Spawned", function(creature)
    if creature.model == "Elder" then
        elder = creature
        Enter(Quest.stage)
    end
end)

Events.On("Said", function(creature)
    if creature == elder and Quest.stage == "offered" then
        Enter("hunting")
    elseif creature == elder and Quest.stage == "cleared" then
        Enter("done")
        AudioManager:Play2DSound("Extras/Fanfare")
        Loot.Drop(Items.Ring, elder.actor.position, Creatures.hero)
        Rewards.GiveExperience(kExperience)
    end
end)

Events.On("Died", function(creature)
    if Quest.stage ~= "hunting" or not creature.about or slain[creature.about] then
        return
    end
    slain[creature.about], slainCount = true, slainCount + 1
    if slainCount < #Monsters then
        Enter("hunting")
    else
        Enter("cleared")
        Events.Emit("Notice", "The camp is cleared.")
    end
end)

return Quest
