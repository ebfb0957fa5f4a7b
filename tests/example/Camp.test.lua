-- needs: example
-- The first fight, played as the README says: by clicking one goblin after another.
local Combat = Import("Fight/Combat")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Play = dofile("Support/Play.lua")
local Quest = Import("Fight/Quest")

local kOutside = {x = 14, z = 28} -- at the edge of the camp, in the goblins' sight
local kRealFight = 0.8 -- of his health, at the least, is lost on the way
local kClickAgain, kPatience = 3, 60 -- seconds

-- The living monsters, nearest first.
local function ByDistance(hero)
    local monsters = {}
    for _, monster in ipairs(Creatures.All("monster")) do
        if monster.health > 0 then
            table.insert(monsters, monster)
        end
    end
    table.sort(monsters, function(a, b)
        return Combat.Distance(hero, a.actor.position) < Combat.Distance(hero, b.actor.position)
    end)
    return monsters
end

-- A mouse rests on it before the click. One that the hero stands before cannot be clicked.
local function ClickOne(monsters, picked)
    for _, monster in ipairs(monsters) do
        local chest = monster.actor:GetBone("Chest")
        Test:MovePointer(Test:ToScreen(chest))
        Test:Wait(2)
        Test:ClickOn(chest)
        if picked[#picked] and picked[#picked][1] == monster then
            return monster
        end
    end
end

Test:Case("a new player who only clicks goblins clears the camp, after a real fight", function()
    local hero = Play.EnterVillage()
    Events.Emit("Picked", Play.Creature("Elder Rowan"))
    Events.Emit("Heard", Play.Creature("Elder Rowan"))
    Test:Equal(Quest.stage, "hunting")
    Play.Teleport(kOutside.x, kOutside.z)
    local fullHealth = hero.health
    local lowest = fullHealth
    local picked = Play.Record("Picked")
    local deadline = Test:Time() + kPatience
    local monsters = ByDistance(hero)
    while monsters[1] and hero.health > 0 and Test:Time() < deadline do
        local monster = ClickOne(monsters, picked) or monsters[1]
        local again = Test:Time() + kClickAgain
        Test:WaitUntil(function()
            lowest = math.min(lowest, hero.health)
            return monster.health == 0 or hero.health == 0 or Test:Time() > again
        end, kClickAgain + 1)
        monsters = ByDistance(hero)
    end
    Test:Equal(Quest.stage, "cleared")
    assert(lowest < kRealFight * fullHealth, "it was no fight")
end)
