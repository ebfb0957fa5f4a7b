-- A note that appears under a widget while the pointer rests on it, built as a flow layout.

Import("Core/Panels")

local Tooltip = {}

local kAtlas = "Art/Atlas"
local kDesignWidth, kDesignHeight = 1280, 720
local kGap = 6
local kIconSize = 28

local layout
local owner

local function Fill(layout, note)
    layout:SetBackground(kAtlas, "Tooltip")
    layout:SetPadding(12, 14, 10, 14)
    local layer = layout:AddLayer()
    local heading = layer:AddRow()
    if note.icon then
        heading:AppendSprite(kAtlas, note.icon).size = {width = kIconSize, height = kIconSize}
    end
    local title = heading:AppendLabel("[f7c548]" .. note.title, note.icon and 14, note.icon and 8)
    title.fontSize = 18
    for _, line in ipairs(note) do
        layer:AddRow(0, 6):AppendLabel("[fbf0d5]" .. line).fontSize = 17
    end
    layout:Readjust()
end

-- Inside the design size, which every screen shows; above the widget where there is no room below.
local function PlaceBeside(widget)
    local centre, size = widget.wordPos, layout.bg.size
    local reach = widget.height / 2 + kGap
    local left = math.max(centre.x - size.width / 2, -kDesignWidth / 2)
    local top = centre.y - reach
    if top - size.height < -kDesignHeight / 2 then
        top = centre.y + reach + size.height
    end
    layout.x = math.floor(math.min(left, kDesignWidth / 2 - size.width))
    layout.y = math.floor(top)
end

function Tooltip.Hide()
    UIManager:DestroyLayout(layout)
    layout, owner = nil, nil
end

-- The note is {title = ..., icon = ..., "a line", "another"}, or a function that gives one or nil.
-- This takes the widget's onHover and onPress.
function Tooltip.Attach(widget, note)
    local function Leave()
        if owner == widget then
            Tooltip.Hide()
        end
    end

    widget.onPress = Leave -- which also comes when the widget is hidden
    widget.onHover = function(isOver)
        Leave()
        local shown = note
        if isOver and type(note) == "function" then
            shown = note()
        end
        if isOver and shown then
            Tooltip.Hide()
            layout = UIManager:CreateLayout("Tooltip")
            Fill(layout, shown)
            PlaceBeside(widget)
            owner = widget
        end
    end
end

-- The same, but the note appears after a moment and follows the pointer. It must not be nil.
function Tooltip.Follow(widget, note)
    local tips
    local function Leave()
        UIManager:DestroyTips(tips)
        tips = nil
    end

    widget.onPress = Leave
    widget.onHover = function(isOver)
        Leave()
        if isOver then
            tips = UIManager:CreateTips()
            tips:Show(Fill, type(note) == "function" and note() or note)
        end
    end
end

return Tooltip
