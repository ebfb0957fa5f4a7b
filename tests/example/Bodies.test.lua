-- needs: example
local Play = dofile("Support/Play.lua")
local Bodies = Import("World/Bodies")
local Hero = Import("World/Hero")

local kFire = {x = 16, z = 36, half = 0.85} -- the camp's campfire and its collider
local kStep = 4.2 * 0.02 -- the farthest that the quickest walker goes in a frame

local hero

local function Distance(a, b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2)
end

-- The least gap between the two bodies over the frames, less the room that they take.
local function LeastGap(a, b, frames)
    local least = math.huge
    for _ = 1, frames do
        Test:Wait()
        local gap = Distance(a.actor.position, b.actor.position) - Bodies.Radius(a) - Bodies.Radius(b)
        least = math.min(least, gap)
    end
    return least
end

Test:Case("a villager who walks at the hero and the hero who walks at one stop at the other's side", function()
    hero = Play.EnterVillage()
    local cases = {
        {who = "Pip", from = {x = 3, z = -24}, to = {x = 3, z = -18}, hero = {x = 3, z = -21}, walker = "villager"},
        {who = "Elder Rowan", hero = {x = -3.3, z = -21}, to = {x = -3.3, z = -14}, walker = "hero"},
    }
    for _, case in ipairs(cases) do
        local other = Play.Creature(case.who)
        Play.Teleport(case.hero.x, case.hero.z)
        if case.walker == "villager" then
            other.actor:SetPosition(case.from.x, 0, case.from.z)
            other.actor:MoveStartI(case.to.x, 0, case.to.z, true)
        else
            Hero.WalkTo(case.to.x, case.to.z)
        end
        local gap = LeastGap(hero, other, 150)
        assert(gap > -kStep, ("%s and the hero overlap by %.2f"):format(case.who, -gap))
    end
end)

-- As a charge or a leap may end: right on a goblin, which then swings from where it stands.
Test:Case("a hero who lands on a goblin and the goblin part, and fight apart", function()
    hero.health, hero.maxHealth = 100000, 100000
    local goblin = Play.Creature("Goblin")
    local at = goblin.actor.position
    Play.Teleport(at.x + 0.1, at.z)
    Test:WaitSeconds(0.2)
    local gap = LeastGap(hero, goblin, 100)
    assert(gap > -kStep, ("the goblin stands %.2f into the hero"):format(-gap))
end)

-- The distance of a point from the edge of the campfire's box.
local function FromFire(point)
    local dx = math.max(math.abs(point.x - kFire.x) - kFire.half, 0)
    local dz = math.max(math.abs(point.z - kFire.z) - kFire.half, 0)
    return math.sqrt(dx * dx + dz * dz)
end

Test:Case("Chief Grub stands clear of the campfire while he fights beside it", function()
    local chief = Play.Creature("Chief Grub")
    for _, spot in ipairs({{x = 14.5, z = 36.2}, {x = 16.2, z = 34.4}, {x = 17.6, z = 36}}) do
        Play.Teleport(spot.x, spot.z)
        local least = math.huge
        for _ = 1, 300 do
            Test:Wait()
            if not chief.actor.bMoving then
                least = math.min(least, FromFire(chief.actor.position))
            end
        end
        assert(least > Bodies.Radius(chief) - 0.01,
               ("by %g, %g he stands %.2f into the fire"):format(spot.x, spot.z, Bodies.Radius(chief) - least))
    end
end)
