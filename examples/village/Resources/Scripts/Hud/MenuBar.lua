-- The row of buttons left of the minimap. Each asks for its window with the event Toggle.

local Events = Import("Core/Events")
local Keys = Import("Core/Keys")
local Panels = Import("Core/Panels")
local Tooltip = Import("Hud/Tooltip")

local MenuBar = {}

local kSpacing = 72 -- the least target of Core/Hand, so that neighbours' targets meet and do not overlap
-- Of the screen's width, in the units of the panels: what the status card and the minimap take, and
-- half a button. The buttons that do not fit in a row go on in rows below.
local kTaken = 600

local entries = {}
local placed = {} -- the buttons, in the order of the entries, and the width they were placed for

-- Call it on import. The buttons stand from left to right in the order of these calls.
-- The hot key is optional.
function MenuBar.Add(window, icon, hint, key)
    table.insert(entries, {window = window, icon = icon, hint = hint, key = key})
end

-- "SignIn" reads "Sign in".
local function TitleOf(window)
    return (window:gsub("(%l)(%u)", function(last, first) return last .. " " .. first:lower() end))
end

local function BindKey(key, button)
    Keys.Bind(key, function()
        if UIManager:GetUICamera().enabled then -- a cut-scene hides the interface
            button:DoClick()
        end
    end)
end

-- As few rows as the width allows, which share the buttons evenly: no row is left with a lone
-- button under a full one.
local function PerRow(width)
    local fits = math.max(1, math.floor((width - kTaken) / kSpacing) + 1)
    local rows = math.max(1, math.ceil(#placed / fits))
    return math.ceil(#placed / rows)
end

-- In rows from the right, the last button of a row ending it.
local function Place()
    local width = Panels.Size()
    local perRow = PerRow(width)
    for index, button in ipairs(placed) do
        local row = (index - 1) // perRow
        local inRow = math.min(perRow, #placed - row * perRow)
        button.x = ((index - 1) % perRow + 1 - inRow) * kSpacing
        button.y = -row * kSpacing
    end
    placed.width = width
end

Events.On("HudReady", function()
    local buttons = Panels.Open("Hud/MenuBar").Buttons
    for index, entry in ipairs(entries) do
        local button = UIManager:AddChildI(buttons, "prefab", "Parts/IconButton", entry.window)
        placed[index] = button
        button.Icon.img = entry.icon
        button.onClick = function()
            Events.Emit("Toggle", entry.window)
        end
        local note = {title = TitleOf(entry.window), icon = entry.icon, entry.hint}
        local keyed = {title = note.title, icon = note.icon, entry.hint}
        if entry.key then
            BindKey(entry.key, button)
            table.insert(keyed, "[b9b2cf]Key: " .. entry.key)
        end
        Tooltip.Attach(button, function() return Keys.IsKeyboardFound() and keyed or note end)
    end
    Place()
end)

-- The lowest edge of what a finger finds of the buttons, which the windows keep below.
local function LowestEdge()
    local lowest
    for _, button in ipairs(Panels.Get("Hud/MenuBar") and placed or {}) do
        local bottom = button.wordPos.y - math.max(button.height, kSpacing) / 2
        lowest = math.min(lowest or bottom, bottom)
    end
    return lowest
end

Panels.KeepWindowsBelow(LowestEdge)

-- The screen may change its shape, as a window is resized or a phone turned.
Events.On("Frame", function()
    if placed.width and Panels.Get("Hud/MenuBar") and Panels.Size() ~= placed.width then
        Place()
    end
end)

return MenuBar
