-- What the hero carries. "Looted" fills it; stacks are dragged between slots, and a click uses one.

local Combat = Import("Fight/Combat")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Items = Import("Data/Items")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")
local Tasks = Import("Core/Tasks")
local Tooltip = Import("Hud/Tooltip")

local Bag = {}

local kColumns, kSlotCount = 5, 20
local kSpacing = 74
local kLiftedAlpha = 0.3
-- What the hint says for a moment when food is not needed: the window would hide a notice.
local kFullHint = "You are at full\nhealth already."
local kHintSeconds = 2.5

-- {item = ..., count = ...} for each slot that is filled.
Bag.stacks = {}

local stacks = Bag.stacks
local slots -- the widgets, while the window is open
local hint, hintText, hintTask -- the window's hint, what it says, and the task that says it again

local function Refresh()
    for index, slot in ipairs(slots or {}) do
        local stack = stacks[index]
        slot.dwItemID = stack and index or 0
        slot.Icons.visible = stack ~= nil
        if stack then
            slot.Icons.Icon.img, slot.Icons.Icon.alpha = stack.item.icon, 1
            slot.Icons.Count.text = stack.count > 1 and tostring(stack.count) or ""
        end
    end
end

local function SlotFor(item)
    local free
    for index = kSlotCount, 1, -1 do
        if not stacks[index] then
            free = index
        elseif stacks[index].item == item then
            return index
        end
    end
    return free
end

function Bag.Add(item, count)
    local index = SlotFor(item)
    if not index then
        Events.Emit("Notice", "Your bag is full.")
        return
    end
    stacks[index] = stacks[index] or {item = item, count = 0}
    stacks[index].count = stacks[index].count + (count or 1)
    Refresh()
end

local function TakeOne(index)
    local stack = stacks[index]
    stack.count = stack.count - 1
    stacks[index] = stack.count > 0 and stack or nil
    Refresh()
    Tooltip.Hide()
end

-- The slot of a stack of the item, or nil.
local function IndexOf(item)
    for index, stack in pairs(stacks) do
        if stack.item == item then
            return index
        end
    end
end

function Bag.Has(item)
    return IndexOf(item) ~= nil
end

local function SayForAMoment(text)
    Tasks.Stop(hintTask)
    hint.text = text
    hintTask = Tasks.After(kHintSeconds, function()
        if hint then
            hint.text = hintText
        end
    end)
end

-- What the hero takes off goes into the bag, but for a bare head. Food is not wasted on full health.
local function Use(index)
    local item, hero = stacks[index] and stacks[index].item, Creatures.hero
    if item and item.slot then
        local takenOff = Outfit.worn[item.slot]
        Events.Emit("Equip", item)
        TakeOne(index)
        if not takenOff.bare then
            Bag.Add(takenOff)
        end
    elseif item and item.heals and hero.health >= hero.maxHealth then
        SayForAMoment(kFullHint)
    elseif item and item.heals and hero.health > 0 then
        Combat.Heal(hero, item.heals)
        TakeOne(index)
    end
end

-- Puts on an item from the bag, as a click on its slot does.
function Bag.PutOn(item)
    local index = IndexOf(item)
    if index and item.slot then
        Use(index)
    end
end

local function Tidy()
    local sorted = {}
    for index, stack in pairs(stacks) do
        table.insert(sorted, stack)
        stacks[index] = nil
    end
    table.sort(sorted, function(a, b) return a.item.name < b.item.name end)
    table.move(sorted, 1, #sorted, 1, stacks)
    Refresh()
end

local function AddSlot(parent, index)
    local slot = UIManager:AddChildI(parent, "prefab", "Windows/Bag/Slot", "Slot" .. index)
    slot.x = (index - 1) % kColumns * kSpacing
    slot.y = -((index - 1) // kColumns) * kSpacing
    slot.onClick = function() Use(index) end
    slot.OnDragBeg = function() slot.Icons.Icon.alpha = kLiftedAlpha end
    slot.OnDragEnd = Refresh
    slot.OnDragDrop = function(_, dragged)
        local from = dragged.dwItemID
        if stacks[from] then
            stacks[index], stacks[from] = stacks[from], stacks[index]
            UIManager:PlayEffectI("UI/Effects/Twinkle", slot.wordPos.x, slot.wordPos.y, 0, 0.5)
        end
        Refresh()
    end
    Tooltip.Attach(slot, function()
        local item = stacks[index] and stacks[index].item
        return item and {title = item.name, icon = item.icon, item.text}
    end)
    return slot
end

Panels.AddWindow("Bag", {
    opened = function(panel)
        slots = {}
        for index = 1, kSlotCount do
            slots[index] = AddSlot(panel.Window.Slots, index)
        end
        panel.Window.Tidy.onClick = Tidy
        panel.Window.Tidy.Sparkle:PlayEffect(0, 0)
        hint = panel.Window.Hint
        hintText = hint.text
        Refresh()
    end,
    closed = function()
        slots = nil
        hint = nil
        Tasks.Stop(hintTask)
    end,
})

Bag.Add(Items.Helmet)
Bag.Add(Items.Apple, 3)

Events.On("Looted", Bag.Add)

Import("Hud/MenuBar").Add("Bag", "IconBag", "What you carry.", "B")

return Bag
