-- The people of the village. They stroll about, and wave and talk when they are picked.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Outline = Import("World/Outline")
local Tasks = Import("Core/Tasks")

local kWalk, kWalkSpeed = 1, 1.8
local kOutline = {r = 1, g = 0.8, b = 0.3, a = 1}
local kChatTime = 5
local kTimeIndoors = 8

-- One with a range strolls that far from home; one with a door also goes indoors now and then.
-- What the elder says is up to Fight/Quest.
local kPeople = {
    {name = "Elder Rowan", model = "Elder", x = -3.3, z = -14.2, direction = 200},
    {name = "Tilda", model = "Merchant", x = 7.2, z = -22.6, direction = 270,
        line = "Mind my crates, they break so easily."},
    {name = "Sir Aldous", model = "Knight", x = 3.4, z = 7.3, direction = 180,
        line = "Say the word, and I work the gate."},
    {name = "Pip", model = "Villager", x = 3, z = -23, range = 4,
        line = "Have you tried the jump pad in the field?"},
    {name = "Marta", model = "Villager", x = -5, z = -21, range = 4, door = {x = -8.6, z = -28.4},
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
        x = place.x, z = place.z, direction = person.direction,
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
            Walk(person.creature, Near(person.x), Near(person.z))
            Tasks.Wait(1 + 2 * math.random())
        end
        if person.door then
            GoIndoors(person)
        end
    end
end

Events.On("WorldReady", function()
    for _, person in ipairs(kPeople) do
        Spawn(person, person)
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
    Events.Emit("Said", creature, creature.line or person.line)
end)
