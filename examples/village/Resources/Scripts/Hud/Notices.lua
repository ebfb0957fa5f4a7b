-- What the game tells the player: toasts, the marquee, and prompts for loot and for the fallen.
-- A foe's prompt is stamped with the time, and a second one of the same kind counts up instead.

local Cover = Import("Hud/Cover")
local Events = Import("Core/Events")
local Heads = Import("Hud/Heads")
local Panels = Import("Core/Panels")

local kMarqueeLevel = 1
-- Of a toast in the units of the interface (SUIMessage/WarningMsgBox): half a character of its
-- text, the frame beside the text, half its height, and what it keeps from a name.
local kHalfCharacter, kToastPadding, kToastHalfHeight, kToastMargin = 5.5, 18, 16, 4

local panel

Events.On("HudReady", function()
    panel = Panels.Open("Hud/Notices", {closed = function() panel = nil end})
    Events.Emit("News", "Goblins have made camp beyond the north gate. The elder is asking for help.")
end)

-- Whether a toast of that text at the place would hide a name or a mark.
local function HidesName(place, text)
    local at, halfWidth = place.wordPos, #text * kHalfCharacter + kToastPadding
    return Cover.Hides(Heads.Boxes(), kToastMargin, at.x - halfWidth, at.y - kToastHalfHeight,
        at.x + halfWidth, at.y + kToastHalfHeight)
end

-- Over the hero, where a title is looked for, unless it would hide a name there.
Events.On("Notice", function(text)
    if panel then
        local place = HidesName(panel.Toasts, text) and panel.ToastsBelow or panel.Toasts
        place:PopupWarning(text)
    end
end)

Events.On("News", function(text)
    if panel then
        panel.Strip.Marquee:ShowMsg(text, kMarqueeLevel)
    end
end)

Events.On("Looted", function(item)
    if panel then
        panel.Prompts:PopupPromptMsg("Found: " .. item.name, "Loot", false)
    end
end)

Events.On("Died", function(creature)
    if panel and creature.kind == "monster" then
        -- The stamp comes right before the text.
        panel.Prompts:PopupPromptMsg(" " .. creature.name .. " falls", "Loot", true)
    end
end)
