-- The row of buttons left of the minimap. Each asks for its window with the event Toggle.

local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Tooltip = Import("Hud/Tooltip")

local MenuBar = {}

local kSpacing = 60

local entries = {}

-- Call it on import. The buttons stand from left to right in the order of these calls.
function MenuBar.Add(window, icon, hint)
    table.insert(entries, {window = window, icon = icon, hint = hint})
end

Events.On("HudReady", function()
    local buttons = Panels.Open("Hud/MenuBar").Buttons
    for index, entry in ipairs(entries) do
        local button = UIManager:AddChildI(buttons, "prefab", "Parts/IconButton", entry.window)
        button.x = (index - #entries) * kSpacing
        button.Icon.img = entry.icon
        button.onClick = function()
            Events.Emit("Toggle", entry.window)
        end
        Tooltip.Attach(button, {title = entry.window, icon = entry.icon, entry.hint})
    end
end)

return MenuBar
