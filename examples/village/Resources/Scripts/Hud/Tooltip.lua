-- A note that appears under a widget while the pointer rests on it, or a finger holds it, built as a
-- flow layout.

Import("Core/Panels")

local Tooltip = {}

local kAtlas = "Art/Atlas"
local kDesignWidth, kDesignHeight = 1280, 720
local kGap = 6
local kIconSize = 28

local layout
local owner
local shown -- the title of the note on the screen

-- A hover that comes from holding a finger on the widget; the hold was the wait.
local function IsHeld()
    return Input:IsHolding()
end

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

-- Inside the design size, which every screen shows: under the widget, or above it where there is no
-- room below. A finger hides what is under it, so for a finger the note goes beside the widget.
local function PlaceBeside(widget, isHeld)
    local centre, size = widget.wordPos, layout.bg.size
    local reach = widget.height / 2 + kGap
    local left = math.max(centre.x - size.width / 2, -kDesignWidth / 2)
    local top = centre.y - reach
    if isHeld then
        left = centre.x - widget.width / 2 - kGap - size.width
        if left < -kDesignWidth / 2 then
            left = centre.x + widget.width / 2 + kGap
        end
        local highest, lowest = kDesignHeight / 2 - kGap, -kDesignHeight / 2 + kGap + size.height
        top = math.max(math.min(centre.y + widget.height / 2, highest), lowest)
    elseif top - size.height < -kDesignHeight / 2 then
        top = centre.y + reach + size.height
    end
    layout.x = math.floor(math.min(left, kDesignWidth / 2 - size.width))
    layout.y = math.floor(top)
end

function Tooltip.Hide()
    UIManager:DestroyLayout(layout)
    layout, owner, shown = nil, nil, nil
end

-- The title of the note on the screen, or nil.
function Tooltip.Shown()
    return shown
end

local function ShowBeside(widget, note)
    Tooltip.Hide()
    layout = UIManager:CreateLayout("Tooltip")
    Fill(layout, note)
    PlaceBeside(widget, IsHeld())
    if IsHeld() then
        Input:TakeHold() -- the lift only reads the note
    end
    owner, shown = widget, note.title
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
        local chosen = note
        if isOver and type(note) == "function" then
            chosen = note()
        end
        if isOver and chosen then
            ShowBeside(widget, chosen)
        end
    end
end

-- The same, but the note appears after a moment and follows the pointer. It must not be nil. A
-- finger's note stands beside the widget at once, as Attach's does.
function Tooltip.Follow(widget, note)
    local tips
    local function Leave()
        if tips then
            UIManager:DestroyTips(tips)
            tips, shown = nil, nil
        end
        if owner == widget then
            Tooltip.Hide()
        end
    end

    local function FillAndShow(layout, chosen)
        Fill(layout, chosen)
        shown = chosen.title
    end

    widget.onPress = Leave
    widget.onHover = function(isOver)
        Leave()
        if not isOver then
            return
        end
        local chosen = type(note) == "function" and note() or note
        if IsHeld() then
            ShowBeside(widget, chosen)
        else
            tips = UIManager:CreateTips()
            tips:Show(FillAndShow, chosen)
        end
    end
end

return Tooltip
