-- Where the heads-up display and the windows cover the view, and beyond its edges: boxes
-- {left, bottom, right, top} in the units of the interface's root, as the parts of the head panels
-- are placed.

local Panels = Import("Core/Panels")
local Tasks = Import("Core/Tasks")

local Cover = {}

-- Of the display, the pieces that stay.
local kDisplay = {
    "Hud/Status", "Hud/QuestTracker", "Hud/MenuBar", "Hud/Minimap", "Hud/SkillBar", "Hud/Joystick",
    "Hud/Chat", "Hud/Dialogue",
}
-- Notices come and go over the view, so their pieces are looked for at each reading.
local kPassing = "Hud/Notices"

-- Those along the top edge also cover the strip above them, where a name would be cut by the edge.
local kAlongTop = {["Hud/Status"] = true, ["Hud/MenuBar"] = true, ["Hud/Minimap"] = true}

-- Cards come and go without a word, so the places are read again now and then. A panel that opens
-- or closes, or a new screen, is seen at once, and every frame while anchors settle after it.
local kRefreshSeconds, kSettleSeconds = 0.2, 0.3

-- The share of the width and height on each side of the point that a pivot stands for, by number.
local kPivotLeft = {[0] = 0, 0.5, 1, 0, 0.5, 1, 0, 0.5, 1}
local kPivotBottom = {[0] = 1, 1, 1, 0.5, 0.5, 0.5, 0, 0, 0}

-- By widget: how much larger than its size it is drawn, which scripts cannot read back.
local scales = setmetatable({}, {__mode = "k"})

-- Sets the widget's scale, and keeps it for measuring what the widget covers.
function Cover.SetScale(widget, scale)
    widget.scale = scale
    scales[widget] = scale
end

local function OwnBox(widget)
    local w, h, pivot = widget.width, widget.height, widget.pivot2
    if not (w and w > 0 and h > 0 and pivot) then
        return nil
    end
    w, h = w * (scales[widget] or 1), h * (scales[widget] or 1)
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

-- By panel: its pieces, each a widget with a size of its own and those right on it, such as the
-- ring and the plate on the minimap's frame (deeper down lie the rows of lists). A panel keeps its
-- parts while it is open, so they are looked for only once.
local piecesOf = setmetatable({}, {__mode = "k"})

local function AddPieces(pieces, parent)
    for _, child in ipairs(Game:GetChildren(parent) or {}) do
        if OwnBox(child) then
            table.insert(pieces, {child, table.unpack(Game:GetChildren(child) or {})})
        else
            AddPieces(pieces, child) -- a plain group
        end
    end
    return pieces
end

-- A notice that has faded out is no longer there.
local function PieceBox(piece)
    if not piece[1].active or piece[1].alpha == 0 then
        return nil
    end
    local box = OwnBox(piece[1])
    for index = 2, #piece do
        if piece[index].active then
            box = Join(box, OwnBox(piece[index]))
        end
    end
    return box
end

-- The strip above the lowest of the tops of the pieces along the top edge, across the screen.
local function TopStrip(boxesAlongTop)
    local edge = math.huge
    for _, tops in pairs(boxesAlongTop) do
        edge = math.min(edge, tops)
    end
    return edge < math.huge and {-math.huge, edge, math.huge, math.huge} or nil
end

local function Measure(panels, alongTop)
    local boxes, tops = {}, {}
    for _, panel in ipairs(panels) do
        piecesOf[panel] = piecesOf[panel] or AddPieces({}, panel)
        for _, piece in ipairs(panel.active and piecesOf[panel] or {}) do
            local box = PieceBox(piece)
            if box and alongTop[panel] then
                tops[panel] = math.max(tops[panel] or -math.huge, box[4])
            end
            boxes[#boxes + 1] = box
        end
    end
    local passing = Panels.Get(kPassing)
    for _, piece in ipairs(passing and passing.active and AddPieces({}, passing) or {}) do
        boxes[#boxes + 1] = PieceBox(piece)
    end
    boxes[#boxes + 1] = TopStrip(tops)
    -- Beyond the sides and the bottom of the screen.
    local width, height = Panels.Size()
    local right, top = width / 2, height / 2
    table.insert(boxes, {-math.huge, -math.huge, -right, math.huge})
    table.insert(boxes, {right, -math.huge, math.huge, math.huge})
    table.insert(boxes, {-math.huge, -math.huge, math.huge, -top})
    return boxes
end

local last = {boxes = {}, at = -math.huge, settled = -math.huge}

local function OpenPanels()
    local panels, alongTop = Panels.OpenUnder("Windows/"), {}
    for _, name in ipairs(kDisplay) do
        local panel = Panels.Get(name)
        table.insert(panels, panel)
        if panel and kAlongTop[name] then
            alongTop[panel] = true
        end
    end
    return panels, alongTop
end

-- The same table until the places are read again.
function Cover.Boxes()
    local width, height = Game:GetResolution()
    local changes, now = Panels.Changes(), Tasks.Now()
    local settled = last.settled
    if changes ~= last.changes or width ~= last.width or height ~= last.height then
        settled = now + kSettleSeconds
    end
    if now < settled or now - last.at >= kRefreshSeconds then
        last = {
            boxes = Measure(OpenPanels()), at = now, settled = settled,
            changes = changes, width = width, height = height,
        }
    end
    return last.boxes
end

-- Whether the box from left, bottom to right, top comes within that margin of one of the boxes.
function Cover.Hides(boxes, margin, left, bottom, right, top)
    for _, box in ipairs(boxes) do
        if left < box[3] + margin and right > box[1] - margin and bottom < box[4] + margin
            and top > box[2] - margin then
            return true
        end
    end
    return false
end

return Cover
