-- What floats over the creatures: names, icons, health bars and talk bubbles.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Tasks = Import("Core/Tasks")

local Heads = {}

local kActorPanel, kMonsterPanel, kPlayerPanel = 2, 3, 4
local kIconIndex = 2
local kBold = 1
local kTalkTime = 4

local kLooks = {
    hero = {
        panel = kPlayerPanel,
        name = {r = 0.98, g = 0.94, b = 0.84, a = 1}, bar = {r = 0.42, g = 0.82, b = 0.36},
    },
    villager = {panel = kActorPanel, name = {r = 0.97, g = 0.8, b = 0.35, a = 1}},
    monster = {
        panel = kMonsterPanel,
        name = {r = 1, g = 0.68, b = 0.6, a = 1}, bar = {r = 0.92, g = 0.28, b = 0.25},
    },
}

-- By model.
local kIcons = {Elder = "MapQuest", Merchant = "MapChest", Knight = "MapGate", Boss = "MapMonster"}

local talks = {} -- by creature: the task that brings its icon back
local isQuestDone = false

local function PanelOf(creature)
    return creature.actor:CreatePanel(kLooks[creature.kind].panel)
end

-- Shows the creature's present name and health. "Spawned" and "Hurt" do so by themselves.
function Heads.Refresh(creature)
    local panel = PanelOf(creature)
    local showsLevel = creature.kind == "monster" and creature.level > 1 -- short names suit a pack
    panel.name = showsLevel and ("Lv %d %s"):format(creature.level, creature.name) or creature.name
    if kLooks[creature.kind].bar then
        panel.maxHP, panel.curHP = creature.maxHealth, creature.health
    end
end

local function ShowIcon(creature, visible)
    local isSpent = creature.model == "Elder" and isQuestDone
    Game:SetHeadeLabelVisibel(PanelOf(creature), "Icon", visible and not isSpent)
end

Events.On("LoggedIn", function()
    Game:InitBloodbar("Head/Bar")
    Game:InitTalkPanel("Head/Bubble")
end)

Events.On("Spawned", function(creature)
    local panel, look = PanelOf(creature), kLooks[creature.kind]
    panel.visible, panel.namecolor = true, look.name
    panel.namevisible = true -- makes the label now, to be styled
    panel.nameLabel.fontStyle, panel.nameLabel.fontSize, panel.nameLabel.spacingX = kBold, 17, 0
    Heads.Refresh(creature)
    if look.bar then
        panel.bloodbarvisible = true
        panel.bloodbarColor = look.bar
    end
    if kIcons[creature.model] then
        Game:AddHeadSprite(panel, "Art/Atlas", kIcons[creature.model], kIconIndex, "Icon")
    end
end)

Events.On("Hurt", Heads.Refresh)

Events.On("QuestChanged", function(task)
    isQuestDone = task == nil
end)

Events.On("Removed", function(creature)
    PanelOf(creature).visible = false
end)

-- The bubble stands where the icon does.
Events.On("Said", function(creature, text)
    creature.actor:Talk(text, kTalkTime)
    ShowIcon(creature, false)
    Tasks.Stop(talks[creature])
    talks[creature] = Tasks.After(kTalkTime, function()
        talks[creature] = nil
        if Creatures.Get(creature.id) then
            ShowIcon(creature, true)
        end
    end)
end)

return Heads
