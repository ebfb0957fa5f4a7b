-- Types out what a picked villager has to tell. A click on it while it types shows all at once;
-- the next click, or walking off, closes it.

local Creatures = Import("World/Creatures")
local Dialogues = Import("Data/Dialogues")
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")

local kPanel = "Hud/Dialogue"
local kLeeway = 3 -- how far the hero may move meanwhile

local beganAt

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
    for number, line in ipairs(dialogue) do
        box.Lines["Line" .. number].text = line
    end
    box.onClick = function()
        if not box.Lines:ShowAll() then
            Close()
        end
    end
    beganAt = Creatures.hero.actor.position
end)

Events.On("Frame", function()
    if beganAt then
        local here = Creatures.hero.actor.position
        if (here.x - beganAt.x) ^ 2 + (here.z - beganAt.z) ^ 2 > kLeeway ^ 2 then
            Close()
        end
    end
end)
