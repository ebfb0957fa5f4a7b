-- Opens and closes the panels of BuiltIn/UI by name. README.md shows how to add a window.

local Events = Import("Core/Events")

local Panels = {}

local open = {}
local closing = {}
local changes = 0 -- panels opened and closed

-- The interface is laid out for 1280x720 and scales with the screen's height, its short side, as
-- far as a 4:3 screen, so that a size in its units is the same share of the short side on every
-- landscape screen from 4:3 to 19.5:9. A narrower screen keeps 960 units across in view.
local kFixedWidth = 1
local kNarrowest, kHeight = 960, 720

UIManager:Init()
UIManager:UIRootSetting(kFixedWidth, kNarrowest, kHeight)
UIManager:SetClickAddUIDepth(true)

-- The width and height of the screen in the units of the panels.
function Panels.Size()
    local width, height = Game:GetResolution()
    local units = math.max(kNarrowest * height / width, kHeight)
    return units * width / height, units
end

-- Closes the panels of the present state, and starts an empty one.
function Panels.SwitchTo(state)
    UIManager:Clear()
    UIManager:PushState(state)
    UIManager:MakeDefault()
end

-- Shows a panel, loading it if need be, and gives it. Options: `closed()`, and `lasting` for a
-- panel that outlives SwitchTo.
function Panels.Open(name, options)
    options = options or {}
    if not open[name] then
        UIManager:Load(name, options.lasting and "UIRoot" or nil, function(panel)
            open[name] = panel
            changes = changes + 1
            UIManager:ShowUI(panel)
        end, function()
            open[name], closing[name] = nil, nil
            changes = changes + 1
            if options.closed then
                options.closed()
            end
        end, true)
    end
    return open[name]
end

-- Nil while it is closed.
function Panels.Get(name)
    return open[name]
end

-- How often a panel has opened or closed: a change tells that the open panels are others now.
function Panels.Changes()
    return changes
end

-- The open panels whose names begin so, in no order.
function Panels.OpenUnder(prefix)
    local found = {}
    for name, panel in pairs(open) do
        if name:sub(1, #prefix) == prefix then
            table.insert(found, panel)
        end
    end
    return found
end

function Panels.Close(name)
    UIManager:HideUI(open[name], true)
end

-- Shows or hides the heads-up display, but for the panels named in the optional set kept.
function Panels.ShowHud(visible, kept)
    UIManager:SetObjectPanelEnable(visible)
    for name, panel in pairs(open) do
        if name:find("^Hud/") and not (kept and kept[name]) then
            UIManager:SetRootVisible(panel, visible)
        end
    end
end

local function ShrinkAway(name)
    closing[name] = true
    open[name]:TweenHide(function()
        Panels.Close(name)
    end)
end

-- Closes the window "Windows/<window>" as its close button does; nothing when it is not open, or
-- already closing.
function Panels.CloseWindow(window)
    local name = "Windows/" .. window
    if open[name] and not closing[name] then
        ShrinkAway(name)
    end
end

-- A window that takes over the whole view closes the others, which would stand before it.
local function CloseOtherWindows(name)
    for other in pairs(open) do
        if other ~= name and other:find("^Windows/") and not closing[other] then
            ShrinkAway(other)
        end
    end
end

-- What stands along the top edge above the windows, as the menu bar's rows: a function that gives
-- the lowest edge of it in the units of the panels, or nil.
local lowestAbove
local kClearance = 8 -- between that edge and a window's top

-- Call it once. A window that would reach above the edge goes down, as far as the bottom of the
-- screen allows, so that what stands there can still be tapped.
function Panels.KeepWindowsBelow(lowestEdge)
    lowestAbove = lowestEdge
end

local function PlaceWindow(window)
    local edge = lowestAbove and lowestAbove()
    if not edge then
        return
    end
    local _, height = Panels.Size()
    local highest = edge - kClearance - window.height / 2
    window.y = math.max(math.min(window.y, highest), (window.height - height) / 2)
end

-- Makes the event Toggle(window) open and close the panel "Windows/<window>", which has a child
-- Window. The handlers are optional: `opened(panel)` fills it, and `closed()` forgets it. With
-- `coversView`, the window shows a world of its own in place of the village.
function Panels.AddWindow(window, handlers)
    local name = "Windows/" .. window

    local function PopIn()
        Panels.Close(name)
        if handlers.coversView then
            CloseOtherWindows(name)
        end
        local panel = Panels.Open(name, {closed = handlers.closed})
        PlaceWindow(panel.Window)
        panel.Window.Close.onClick = function()
            if not closing[name] then
                ShrinkAway(name)
            end
        end
        panel:TweenShow()
        if handlers.opened then
            handlers.opened(panel)
        end
    end

    Events.On("Toggle", function(toggled)
        if toggled ~= window then
            return
        elseif open[name] and not closing[name] then
            ShrinkAway(name)
        else
            PopIn()
        end
    end)
end

return Panels
