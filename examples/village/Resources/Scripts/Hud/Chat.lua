-- The chat at the bottom of the screen: what the player types, what the villagers say, and loot.
-- A link [url=Window] opens that window.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")

local Chat = {}

-- With the bar beyond this, the player is reading the newest lines.
local kAtTheEnd = 0.98

local log

-- A picture's height counts from the top of the paragraph, so it belongs on the first line.
local function Picture(sprite)
    return ("[img=%s,24,24,1,6,4]"):format(sprite)
end

local function OpenLink(window)
    Events.Emit("Toggle", window)
end

function Chat.Add(text)
    if not log then
        return
    end
    local follows = log.barValue > kAtTheEnd
    log:Add(text).onClickURL = OpenLink
    if follows then
        log.barValue = 1
    end
end

Events.On("HudReady", function()
    local box = Panels.Open("Hud/Chat", {closed = function() log = nil end}).Box
    log = box.Log

    local field = box.Field
    field.onSelect = function(isSelected)
        Events.Emit("Typing", isSelected)
    end
    field.onSubmit = function(text)
        field.text, field.isSelected = "", false
        if text:find("%S") then
            Events.Emit("Said", Creatures.hero, text)
            log.barValue = 1
        end
    end

    Chat.Add("[f7c548]Welcome to the village![-] :)")
    Chat.Add(Picture("special01") .. "Who is richest? See the [url=Ranking][9fd8ff][u]ranking[/u][-][/url].")
end)

Events.On("Said", function(creature, text)
    local color = creature == Creatures.hero and "8fe08a" or "9fd8ff"
    Chat.Add(("[%s]%s:[-] %s"):format(color, creature.name, text))
end)

Events.On("Looted", function(item)
    Chat.Add(("%sYou pick up [f7c548]%s[-]."):format(Picture(item.icon), item.name))
end)

return Chat
