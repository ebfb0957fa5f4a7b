-- A drag pad that puts a pin on the map, and arrows that point to the pin and to the monsters.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")

local kPanel = "Windows/Compass"
local kPinId = 1
-- From the centre of the map to its edge, in the world and on the pad.
local kWorldReach, kPadReach = 60, 150

local window
local pin

local function Close()
    Panels.Close(kPanel)
end

local function Forget()
    ResManager:DestroyObject(pin)
    window, pin = nil, nil
end

-- It does not pop in like the other windows: a pad is measured in its first frame.
local function Open()
    window = Panels.Open(kPanel, {closed = Forget}).Window
    window.Close.onClick = Close

    local dial = window.Dial
    dial.ToPin:SetCentreObj(Creatures.hero.actor)
    dial.ToMonsters:SetCentreObj(Creatures.hero.actor)
    for _, monster in ipairs(Creatures.All("monster")) do
        dial.ToMonsters:AddTarget(monster.id, monster.actor)
    end

    -- Each AddPosition makes a marker object, so there is one that the pad moves.
    dial.ToPin:AddPosition(kPinId, 0, 0)
    pin = Game:Find("DirTemp" .. kPinId)
    window.Pad:RegistEvent(function(x, y)
        pin:SetLocalPosition(x * kWorldReach, 0, y * kWorldReach)
    end)
end

Import("Hud/MenuBar").Add("Compass", "MapPin", "Find your way.", "N")

Events.On("Toggle", function(toggled)
    if toggled == "Compass" and window then
        Close()
    elseif toggled == "Compass" then
        Open()
    end
end)

Events.On("Frame", function()
    if window then
        local here, there = Creatures.hero.actor.position, pin.position
        local scale = kPadReach / kWorldReach
        window.Pad.Hero:SetLocalPosition(here.x * scale, here.z * scale, 0)
        local distance = math.sqrt((there.x - here.x) ^ 2 + (there.z - here.z) ^ 2)
        window.Distance.text = ("%.0f paces"):format(distance)
    end
end)

Events.On("Spawned", function(creature)
    if window and creature.kind == "monster" then
        window.Dial.ToMonsters:AddTarget(creature.id, creature.actor)
    end
end)

Events.On("Removed", function(creature)
    if window then
        window.Dial.ToMonsters:RemovePosition(creature.id)
    end
end)
