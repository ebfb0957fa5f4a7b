-- The quest's next step, at the left edge of the screen.

local Events = Import("Core/Events")
local Panels = Import("Core/Panels")

local card, task

local function Show()
    card.active = task ~= nil
    card.Task.text = task or ""
end

Events.On("HudReady", function()
    card = Panels.Open("Hud/QuestTracker", {closed = function() card = nil end}).Card
    Show()
end)

Events.On("QuestChanged", function(text)
    task = text
    if card then
        Show()
    end
end)
