-- What the game tells the player: toasts, the marquee, and prompts for loot and for the fallen.
-- A foe's prompt is stamped with the time, and a second one of the same kind counts up instead.

local Events = Import("Core/Events")
local Panels = Import("Core/Panels")

local kMarqueeLevel = 1

local panel

Events.On("HudReady", function()
    panel = Panels.Open("Hud/Notices", {closed = function() panel = nil end})
    Events.Emit("News", "Goblins have made camp beyond the north gate. The elder is asking for help.")
end)

Events.On("Notice", function(text)
    if panel then
        panel.Toasts:PopupWarning(text)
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
