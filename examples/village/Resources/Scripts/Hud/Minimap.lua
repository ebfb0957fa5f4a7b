-- The round map in the corner. It follows the hero by itself; a click opens the large one.

local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Places = Import("Data/Places")

Events.On("HudReady", function()
    local dial = Panels.Open("Hud/Minimap").Dial
    -- A map image starts at x = 0, so the western half is part of the background.
    dial.Map:SetMap("Art/MinimapAtlas", "Village", Places.reach, 2 * Places.reach, Places.reach, 0)
    dial.Map:AddTrans(Places.gate.x, 0, Places.gate.z)
    dial.onClick = function()
        Events.Emit("Toggle", "Map")
    end
end)
