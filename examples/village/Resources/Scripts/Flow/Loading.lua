-- The screen between the login and the village, and the change to the game's interface behind it.

local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Tasks = Import("Core/Tasks")

local kPanel = "Flow/Loading"
local kEmptyWidth, kFullWidth = 24, 520

local function ShowProgress(fraction)
    local panel = Panels.Get(kPanel)
    if panel then
        panel.Fill.width = kEmptyWidth + math.floor((kFullWidth - kEmptyWidth) * fraction)
    end
end

Events.On("LoggedIn", function()
    Panels.SwitchTo("Game")
    Panels.Open(kPanel, {lasting = true})
    ShowProgress(0)
end)

Events.On("LoadProgress", ShowProgress)

-- A frame later, when every feature has heard that the world is ready.
Events.On("WorldReady", function()
    Tasks.After(0, function()
        Events.Emit("HudReady")
        Panels.Close(kPanel)
    end)
end)
