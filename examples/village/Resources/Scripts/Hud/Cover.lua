-- Where the heads-up display and the windows cover the view: boxes {left, bottom, right, top} in
-- the units of the interface's root, as the parts of the head panels are placed.

local Panels = Import("Core/Panels")

local Cover = {}

-- Of the display, the pieces that stay; notices and gains come and go over the view.
local kDisplay = {
    "Hud/Status", "Hud/QuestTracker", "Hud/MenuBar", "Hud/Minimap", "Hud/SkillBar", "Hud/Joystick",
    "Hud/Chat", "Hud/Dialogue",
}

-- The share of the width and height on each side of the point that a pivot stands for, by number.
local kPivotLeft = {[0] = 0, 0.5, 1, 0, 0.5, 1, 0, 0.5, 1}
local kPivotBottom = {[0] = 1, 1, 1, 0.5, 0.5, 0.5, 0, 0, 0}

local function OwnBox(widget)
    local w, h, pivot = widget.width, widget.height, widget.pivot2
    if not (w and w > 0 and h > 0 and pivot) then
        return nil
    end
    local at = widget.wordPos
    local left, bottom = at.x - kPivotLeft[pivot] * w, at.y - kPivotBottom[pivot] * h
    return {left, bottom, left + w, bottom + h}
end

local function Join(box, other)
    if not box or not other then
        return box or other
    end
    return {
        math.min(box[1], other[1]), math.min(box[2], other[2]),
        math.max(box[3], other[3]), math.max(box[4], other[4]),
    }
end

-- With the frame, the ring or the plate right on it; deeper down lie the rows of lists.
local function PieceBox(widget)
    local box = OwnBox(widget)
    for _, child in ipairs(Game:GetChildren(widget)) do
        if child.active then
            box = Join(box, OwnBox(child))
        end
    end
    return box
end

-- A widget with a size of its own is one piece; a plain group is looked into.
local function AddPieces(boxes, parent)
    for _, child in ipairs(Game:GetChildren(parent)) do
        if child.active then
            if OwnBox(child) then
                table.insert(boxes, PieceBox(child))
            else
                AddPieces(boxes, child)
            end
        end
    end
end

-- Anchors move the pieces when the screen changes, so they are found anew each time.
function Cover.Boxes()
    local panels = Panels.OpenUnder("Windows/")
    for _, name in ipairs(kDisplay) do
        table.insert(panels, Panels.Get(name))
    end
    local boxes = {}
    for _, panel in ipairs(panels) do
        if panel.active then
            AddPieces(boxes, panel)
        end
    end
    return boxes
end

-- Whether the box comes within that margin of a piece of the display.
function Cover.Hides(box, margin, boxes)
    for _, piece in ipairs(boxes or Cover.Boxes()) do
        if box[1] < piece[3] + margin and box[3] > piece[1] - margin and box[2] < piece[4] + margin
            and box[4] > piece[2] - margin then
            return true
        end
    end
    return false
end

return Cover
