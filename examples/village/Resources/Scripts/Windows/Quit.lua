-- Asks before the game ends, whether the player has used the menu or closed the window.

local Events = Import("Core/Events")
local Panels = Import("Core/Panels")

local kPanel = "Windows/Quit"

local function Stay()
    Panels.Close(kPanel)
end

local function Ask()
    local window = Panels.Open(kPanel, {lasting = true}).Window
    window.Close.onClick = Stay
    window.Stay.onClick = Stay
    window.Leave.onClick = function()
        Game:Quit()
    end
end

Import("Hud/MenuBar").Add("Quit", "IconQuit", "Leave the village.", "Escape")

Events.On("QuitRequested", Ask)

Events.On("Toggle", function(window)
    if window == "Quit" and Panels.Get(kPanel) then
        Stay()
    elseif window == "Quit" then
        Ask()
    end
end)
