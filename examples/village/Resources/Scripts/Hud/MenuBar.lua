-- The buttons left of the minimap. Each asks for its window with the event Toggle.

local Events = Import("Core/Events")
local Keys = Import("Core/Keys")
local Panels = Import("Core/Panels")
local Tooltip = Import("Hud/Tooltip")

local MenuBar = {}

local kSpacing = 60
local kRootHeight = 720
local kTakenWidth = 556 -- by the hero's card and the minimap

local entries = {}
local buttons, columns

-- Call it on import. The buttons stand from left to right in the order of these calls.
-- The hot key is optional.
function MenuBar.Add(window, icon, hint, key)
    table.insert(entries, {window = window, icon = icon, hint = hint, key = key})
end

local function BindKey(key, button)
    Keys.Bind(key, function()
        if UIManager:GetUICamera().enabled then -- a cut-scene hides the interface
            button:DoClick()
        end
    end)
end

-- What does not fit between the hero's card and the minimap goes into further rows.
local function Arrange()
    local width, height = Game:GetResolution()
    local room = kRootHeight * width / height - kTakenWidth
    local fitting = math.max(1, math.min(#entries, room // kSpacing))
    if not buttons or fitting == columns then
        return
    end
    columns = fitting
    for index, entry in ipairs(entries) do
        local row, column = (index - 1) // columns, (index - 1) % columns + 1
        local rowLength = math.min(columns, #entries - row * columns)
        buttons[entry.window]:SetLocalPosition((column - rowLength) * kSpacing, -row * kSpacing, 0)
    end
end

Events.On("Frame", Arrange)

Events.On("HudReady", function()
    buttons = Panels.Open("Hud/MenuBar", {closed = function() buttons, columns = nil, nil end}).Buttons
    for _, entry in ipairs(entries) do
        local button = UIManager:AddChildI(buttons, "prefab", "Parts/IconButton", entry.window)
        button.Icon.img = entry.icon
        button.onClick = function()
            Events.Emit("Toggle", entry.window)
        end
        local note = {title = entry.window, icon = entry.icon, entry.hint}
        if entry.key then
            BindKey(entry.key, button)
            table.insert(note, "[b9b2cf]Key: " .. entry.key)
        end
        Tooltip.Attach(button, note)
    end
    Arrange()
end)

return MenuBar
