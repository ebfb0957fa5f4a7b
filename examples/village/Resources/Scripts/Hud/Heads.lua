-- What floats over the creatures: names, icons, health bars and talk bubbles.

local Cover = Import("Hud/Cover")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Quest = Import("Fight/Quest")
local Tasks = Import("Core/Tasks")

local Heads = {}

local kActorPanel, kMonsterPanel, kPlayerPanel = 2, 3, 4
local kIconIndex = 2
local kBold = 1
local kTalkTime = 4

-- The extent of a panel around the middle of its name, in the units of the interface (names hang
-- under a root at its origin): the name, the bar below, the icon above, and a bubble above that,
-- which grows a line at a time.
local kHalfWidth, kHalfName, kBar, kIcon = 32, 9, 14, 35
-- A bubble stands higher over a name without a bar below it.
local kBubbleHalfWidth, kBubbleBottom, kBubbleTop = 114, 16, 72
local kCharactersPerLine, kLineHeight = 22, 18
-- Panels move after the scripts in each frame, so one is hidden a little before the display would
-- cover it, and comes back only once it is clear by more.
local kHideMargin, kShowMargin = 4, 10
-- A talk whose time is over ends before the next picture.
local kEndNow = -1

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

local talks = {} -- by creature: {text, ends, covered, task}; the task brings its icon back
local covered = {} -- by creature: true while its name is hidden for the display
local labels = {} -- by creature in the world: its name label
local lying = {} -- by creature: true from its fall until it is healed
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

-- The elder has nothing to tell while the camp is being cleared, nor once his reward is given.
local function HasIcon(creature)
    local isSpent = creature.model == "Elder" and (isQuestDone or Quest.stage == "hunting")
    return kIcons[creature.model] ~= nil and not isSpent
end

local function ShowIcon(creature, visible)
    if not covered[creature] then
        Game:SetHeadeLabelVisibel(PanelOf(creature), "Icon", visible and HasIcon(creature))
    end
end

local function RefreshElderMark()
    for creature in pairs(labels) do
        if creature.model == "Elder" then
            ShowIcon(creature, not talks[creature])
        end
    end
end

local function CoverStack(creature, isCovered)
    covered[creature] = isCovered or nil
    PanelOf(creature).visible = not isCovered
    ShowIcon(creature, not talks[creature])
end

local function CoverBubble(talk, creature, isCovered)
    talk.covered = isCovered
    creature.actor:Talk(talk.text, isCovered and kEndNow or talk.ends - Tasks.Now())
end

local function Margin(wasCovered)
    return wasCovered and kShowMargin or kHideMargin
end

local function StackBox(creature, label)
    local x, y, half = label.x, label.y, math.max(label.width / 2, kHalfWidth)
    local bottom = y - kHalfName - (kLooks[creature.kind].bar and kBar or 0)
    local top = y + kHalfName + (HasIcon(creature) and kIcon or 0)
    return x - half, bottom, x + half, top
end

-- Which stacks show first where they would run into each other: a foe's, as its bar tells how the
-- fight goes while the hero's health shows on the status card too, then the hero's, then the rest.
local kRanks = {monster = 1, hero = 2}
local kLastRank = 3

local function RankOf(creature)
    return kRanks[creature.kind] or kLastRank
end

-- In rank, then from the front of the view, where names stand lower on the screen; none that lies
-- fallen.
local function FrontFirst()
    local order = {}
    for creature in pairs(labels) do
        if not lying[creature] then
            table.insert(order, creature)
        end
    end
    table.sort(order, function(a, b)
        if RankOf(a) ~= RankOf(b) then
            return RankOf(a) < RankOf(b)
        end
        local aY, bY = labels[a].y, labels[b].y
        return aY < bY or (aY == bY and a.id < b.id)
    end)
    return order
end

local function KeepBubbleClear(creature, display, x, y)
    local talk = talks[creature]
    if talk then
        local lines = math.max(1, math.ceil(#talk.text / kCharactersPerLine))
        local top = y + kBubbleTop + lines * kLineHeight
        local isCovered = Cover.Hides(display, Margin(talk.covered), x - kBubbleHalfWidth,
            y + kBubbleBottom, x + kBubbleHalfWidth, top)
        if isCovered ~= talk.covered then
            CoverBubble(talk, creature, isCovered)
        end
    end
end

-- Hides what the display would cover or the edge of the screen cut, as it could not be read there:
-- the stack of name, bar and icon, and the bubble. Of stacks that would run into each other, the
-- first of FrontFirst shows, and the others wait.
local function KeepClearOfDisplay()
    local display, shown = Cover.Boxes(), {}
    for _, creature in ipairs(FrontFirst()) do
        local label = labels[creature]
        local left, bottom, right, top = StackBox(creature, label)
        local wasCovered = covered[creature] or false
        local margin = Margin(wasCovered)
        local isCovered = Cover.Hides(display, margin, left, bottom, right, top)
            or Cover.Hides(shown, margin, left, bottom, right, top)
        if isCovered ~= wasCovered then
            CoverStack(creature, isCovered)
        end
        if not isCovered then
            table.insert(shown, {left, bottom, right, top})
        end
        KeepBubbleClear(creature, display, label.x, label.y)
    end
end

-- The boxes of the stacks within the screen, as {left, bottom, right, top}, shown or waiting for
-- what covers them to go; none of those that lie fallen.
function Heads.Boxes()
    local boxes = {}
    local width, height = Panels.Size()
    for creature, label in pairs(labels) do
        if not lying[creature] and math.abs(label.x) < width / 2 and math.abs(label.y) < height / 2 then
            table.insert(boxes, {StackBox(creature, label)})
        end
    end
    return boxes
end

Events.On("LoggedIn", function()
    Game:InitBloodbar("Head/Bar")
    Game:InitTalkPanel("Head/Bubble")
end)

Events.On("Spawned", function(creature)
    local panel, look = PanelOf(creature), kLooks[creature.kind]
    covered[creature] = nil
    panel.visible, panel.namecolor = true, look.name
    panel.namevisible = true -- makes the label now, to be styled
    panel.nameLabel.fontStyle, panel.nameLabel.fontSize, panel.nameLabel.spacingX = kBold, 17, 0
    labels[creature] = panel.nameLabel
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

-- A fallen body lies away from where its head stood, over which the stack would go on floating, so
-- the stack waits until the creature is healed. Taken as covered, it shows once it is clear.
Events.On("Died", function(creature)
    lying[creature], covered[creature] = true, true
    PanelOf(creature).visible = false
end)

Events.On("Hurt", function(creature)
    if creature.health > 0 then
        lying[creature] = nil
    end
end)

Events.On("QuestChanged", function(task)
    isQuestDone = task == nil
    RefreshElderMark()
end)

Events.On("Removed", function(creature)
    covered[creature], labels[creature], lying[creature] = nil, nil, nil
    PanelOf(creature).visible = false
end)

-- The bubble stands where the icon does, unless the display would cover it (see KeepClearOfDisplay).
Events.On("Said", function(creature, text)
    creature.actor:Talk(text, kTalkTime)
    ShowIcon(creature, false)
    Tasks.Stop(talks[creature] and talks[creature].task)
    local talk = {text = text, ends = Tasks.Now() + kTalkTime, covered = false}
    talks[creature] = talk
    talk.task = Tasks.After(kTalkTime, function()
        talks[creature] = nil
        if Creatures.Get(creature.id) then
            ShowIcon(creature, true)
        end
    end)
end)

Events.On("Frame", KeepClearOfDisplay)

return Heads
