-- Types out what a picked villager has to tell. A click on it while it types shows all at once;
-- the next click, or walking off, closes it.

local Creatures = Import("World/Creatures")
local Dialogues = Import("Data/Dialogues")
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")

local kPanel = "Hud/Dialogue"
local kLeeway = 3 -- how far the hero may move meanwhile

local beganAt
local shown -- the open box, and the last of its lines

-- On a narrow screen the box keeps between the joystick and the skill buttons, which stay in reach
-- while it shows, and the portrait stands on its top edge.
local kMargin = 12
local kInset = 24 -- of the lines from the box's left edge
local kPortraitRise = 40 -- of the portrait's middle above the box's top edge
local kNameAfterPortrait = 16
local kHintInset = 16 -- of the hint from the box's right edge
-- What a tap does now: while the lines before the last type, and from then on.
local kHintTyping, kHintDone = "Tap to see it all", "Tap to close"
-- As the template lays the box out: a new panel reads no sizes before its first frame.
local kBoxWidth, kBoxHeight, kPortraitSize = 600, 140, 108

-- The half width that the box may take about the middle of the screen.
local function RoomEachSide()
    local stick = Panels.Get("Hud/Joystick")
    local skills = Panels.Get("Hud/SkillBar")
    local room = math.huge
    for _, ring in ipairs(stick and Game:GetChildren(Game:GetChildren(stick)[1]) or {}) do
        room = math.min(room, -(ring.wordPos.x + ring.width / 2)) -- the base, and the thumb within it
    end
    for _, button in ipairs(skills and Game:GetChildren(skills.Buttons) or {}) do
        room = math.min(room, button.wordPos.x - button.width / 2) -- the large first one stands clear
    end
    return room - kMargin
end

local function FitBetweenControls(box)
    local halfWidth = math.floor(RoomEachSide())
    if halfWidth >= kBoxWidth / 2 then
        return
    end
    local left = -halfWidth
    box.width = 2 * halfWidth
    box.Portrait.x = left + kInset + kPortraitSize / 2
    box.Portrait.y = kBoxHeight / 2 + kPortraitRise
    box.Name.x = left + kInset + kPortraitSize + kNameAfterPortrait
    box.Lines.x = left + kInset
    box.Hint.x = halfWidth - kHintInset
end

-- The last line that the dialogue has. Once it shows, a tap closes the box.
local function LastLine(box, dialogue)
    return box.Lines["Line" .. #dialogue]
end

local function Close()
    Panels.Close(kPanel)
end

Events.On("Picked", function(creature)
    local dialogue = creature.kind == "villager" and (creature.dialogue or Dialogues[creature.name])
    if not dialogue then
        return
    end
    -- A new panel plays its lines by itself, from the next frame.
    Close()
    local box = Panels.Open(kPanel, {closed = function()
        beganAt = nil
        Events.Emit("Heard", creature)
    end}).Box
    box.Name.text = creature.name
    box.Portrait.texture = "Art/Portraits/" .. dialogue.portrait
    FitBetweenControls(box)
    for number, line in ipairs(dialogue) do
        box.Lines["Line" .. number].text = line
    end
    box.Hint.text = kHintTyping
    box.onClick = function()
        if not box.Lines:ShowAll() then
            Close()
        end
    end
    shown = {box = box, last = LastLine(box, dialogue)}
    beganAt = Creatures.hero.actor.position
end)

Events.On("Frame", function()
    if shown and Panels.Get(kPanel) and shown.last.active then
        shown.box.Hint.text = kHintDone
    end
    if beganAt then
        local here = Creatures.hero.actor.position
        if (here.x - beganAt.x) ^ 2 + (here.z - beganAt.z) ^ 2 > kLeeway ^ 2 then
            Close()
        end
    end
end)
