-- The people of the village. They stroll about, and wave and talk when they are picked.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Layout = Import("Data/Layout")
local Outline = Import("World/Outline")
local Tasks = Import("Core/Tasks")

local kWalk, kWalkSpeed = 1, 1.8
local kOutline = {r = 1, g = 0.8, b = 0.3, a = 1}
local kChatTime = 5
local kTimeIndoors = 8

-- By the layout's model id. One with a range strolls that far from home; one with a door also goes
-- indoors now and then. The elder's greeting goes by his quest (Fight/Quest).
local kPeople = {
    [101] = {name = "Elder Rowan", model = "Elder"},
    [102] = {name = "Tilda", model = "Merchant",
        line = "Mind my crates, they break so easily."},
    [103] = {name = "Sir Aldous", model = "Knight",
        line = "Say the word, and I work the gate."},
    [104] = {name = "Pip", model = "Villager", range = 4,
        line = "Have you tried the jump pad in the field?"},
    [105] = {name = "Marta", model = "Villager", range = 4, door = {x = -8.6, z = -28.4},
        line = "The old stones on the hill are always in mist."},
}

local people = {} -- by creature

local function Walk(creature, x, z)
    creature.actor:MoveStartI(x, 0, z, true)
    repeat
        Tasks.Wait(0.2)
    until not creature.actor.bMoving
end

local function Spawn(person, place)
    local creature = Creatures.Spawn({
        kind = "villager", name = person.name, model = person.model,
        x = place.x, z = place.z, direction = person.home.fDir,
    })
    creature.actor.speed = kWalkSpeed
    creature.actor.dwMMethod = kWalk
    Outline.OnHover(creature.actor, kOutline)
    people[creature], person.creature = person, creature
end

-- Indoors, the actor waits in the scene's cache, unless the hero goes too far away.
local function GoIndoors(person)
    local creature, door = person.creature, person.door
    Walk(creature, door.x, door.z)
    Creatures.Remove(creature)
    Tasks.Wait(kTimeIndoors)
    if not Creatures.Revive(creature, door.x, door.z) then
        people[creature] = nil
        Spawn(person, door)
    end
end

local function Stroll(person, firstPause)
    local function Near(value)
        return value + (2 * math.random() - 1) * person.range
    end

    Tasks.Wait(firstPause)
    while person.range do
        for _ = 1, 3 do
            Walk(person.creature, Near(person.home.x), Near(person.home.z))
            Tasks.Wait(1 + 2 * math.random())
        end
        if person.door then
            GoIndoors(person)
        end
    end
end

Events.On("WorldReady", function()
    for _, place in ipairs(Layout.npc) do
        local person = kPeople[place.dwModelID]
        person.home = place
        Spawn(person, place)
        person.task = Tasks.Start(Stroll, person, 0)
    end
end)

Events.On("Picked", function(creature)
    local person = people[creature]
    if not person then
        return
    end
    Tasks.Stop(person.task)
    person.task = Tasks.Start(Stroll, person, kChatTime)
    creature.actor:MoveStopI(false)
    creature.actor:LookAt(Creatures.hero.actor, true)
    creature.actor:PlayAnimI("wave")
    if person.line then
        Events.Emit("Said", creature, person.line)
    end
end)
