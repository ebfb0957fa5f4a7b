-- The elder's errand: clear the camp, and come back for the reward.

local Creatures = Import("World/Creatures")
local Dialogues = Import("Data/Dialogues")
local Events = Import("Core/Events")
local Items = Import("Data/Items")
local Loot = Import("World/Loot")
local Monsters = Import("Data/Monsters")
local Rewards = Import("Fight/Rewards")

local Quest = {stage = "offered"}

local kCamp = {x = 16, z = 36}
local kExperience = 150

-- What the player is to do, by stage. The last stage is "done".
local kTasks = {
    offered = "Talk to Elder Rowan",
    hunting = "Clear the camp: %d of %d",
    cleared = "Return to Elder Rowan",
}

local elder
local slain = {} -- a set of entries of Data/Monsters
local slainCount = 0

local function Enter(stage)
    local task = kTasks[stage]
    Quest.stage = stage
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

-- Hud/Dialogue hears of it after this, and tells the lines of the stage that he was picked in. The
-- errand is taken once his lines have been heard.
Events.On("Picked", function(creature)
    if creature ~= elder then
        return
    end
    elder.dialogue = Dialogues.quest[Quest.stage]
    Events.Emit("Said", elder, elder.dialogue.greeting)
    if Quest.stage == "cleared" then
        Enter("done")
        AudioManager:Play2DSound("Extras/Fanfare")
        Loot.Drop(Items.Ring, elder.actor.position, Creatures.hero)
        Rewards.GiveExperience(kExperience)
    end
end)

Events.On("Heard", function(creature)
    if creature == elder and Quest.stage == "offered" then
        Enter("hunting")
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
