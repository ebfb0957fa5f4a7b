-- The monsters' lives: they notice the hero, chase and strike him, give up, die and come back.

local Actions = Import("World/Actions")
local Bodies = Import("World/Bodies")
local Combat = Import("Fight/Combat")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Monsters = Import("Data/Monsters")
local Outline = Import("World/Outline")
local Tasks = Import("Core/Tasks")

local kOutline = {r = 1, g = 0.3, b = 0.2, a = 1}
local kThinkInterval = 0.25
local kLeash = 17 -- how far from its home a monster follows the hero
local kSwingTime = 0.28
local kFallSeconds, kDissolveSeconds, kReturnSeconds = 0.9, 1.2, 40
local kPoofSeconds = 0.9
local kBlowReach = 1.5 -- how far ahead of a heavy monster its club comes down
local kFlanks = {0, 75, -75} -- degrees round the hero, so that a pack does not stand in one spot

local minds = {} -- by creature: its task

local function CanHunt(monster)
    local hero = Creatures.hero
    return hero.health > 0 and Combat.Distance(hero, monster.about) < kLeash
end

local function Watch(monster)
    monster.isProvoked = false
    repeat
        Tasks.Wait(kThinkInterval)
        local sees = Combat.Distance(monster, Creatures.hero.actor.position) < monster.about.sight
    until (sees or monster.isProvoked) and CanHunt(monster)
end

local function Approach(monster)
    local about, here, there = monster.about, monster.actor.position, Creatures.hero.actor.position
    local flank = math.rad(kFlanks[monster.id % #kFlanks + 1])
    local side = math.atan(here.x - there.x, here.z - there.z) + flank
    local gap = about.reach * 0.8
    local x, z = Bodies.ClearOfWalls(monster, there.x + gap * math.sin(side), there.z + gap * math.cos(side))
    monster.actor:MoveStartI(x, 0, z, true)
end

-- Once a heavy swing is over, dust rises where the blow came down.
local function SettleDust(actor)
    Actions.RaiseDust(actor, kBlowReach)
end

-- The mark on the ground gives the hero time to step out, or to knock the monster off its feet.
local function Swing(monster)
    local about = monster.about
    monster.actor:MoveStopI(false)
    Actions.Face(monster, Creatures.hero.actor.position)
    Combat.Mark(monster, about.area, about.windUp)
    Tasks.Wait(about.windUp - kSwingTime)
    if Actions.IsBusy(monster) then
        return
    end
    Actions.Play(monster, "attack", about.knockBack and SettleDust)
    Tasks.Wait(kSwingTime)
    if about.knockBack then
        monster.actor:PlayEffectI("Effects/Shockwave_Root", 0, false, kPoofSeconds)
    end
    for _, target in ipairs(Combat.Targets(monster, about.area)) do
        Combat.Strike(monster, target, about.damage, about.knockBack)
    end
    Tasks.Wait(about.pause)
end

local function Hunt(monster)
    while CanHunt(monster) do
        if not Actions.IsBusy(monster) then
            if Combat.Distance(monster, Creatures.hero.actor.position) > monster.about.reach then
                Approach(monster)
            else
                Swing(monster)
            end
        end
        Tasks.Wait(kThinkInterval)
    end
end

local function GoHome(monster)
    local about = monster.about
    monster.actor:MoveStartI(about.x, 0, about.z, true)
    repeat
        Tasks.Wait(kThinkInterval)
    until not monster.actor.bMoving
    monster.actor.direction = about.direction
    if monster.health < monster.maxHealth then
        Combat.Heal(monster)
    end
end

local function Live(monster)
    while true do
        Watch(monster)
        Hunt(monster)
        GoHome(monster)
    end
end

local function Spawn(about)
    local monster = Creatures.Spawn(setmetatable({kind = "monster"}, {__index = about}))
    monster.about, monster.isHeavy = about, about.isHeavy
    monster.actor.speed = about.speed
    Outline.OnHover(monster.actor, kOutline)
    minds[monster] = Tasks.Start(Live, monster)
    return monster
end

local function DieAndReturn(monster)
    Game:EnableBoxCollider(monster.actor, false)
    Game:CloseHighLight(monster.actor)
    Creatures.Remove(monster, kFallSeconds + kDissolveSeconds)
    Tasks.Wait(kFallSeconds)
    Game:SwitchShadowI(monster.actor, false)
    Game:StopFlashWhite(monster.actor)
    Game:DoActorDissolution(monster.actor, 1 / kDissolveSeconds, 0)
    Tasks.Wait(kReturnSeconds)
    Spawn(monster.about).actor:PlayEffectI("Effects/Poof_Hips", 0, false, kPoofSeconds)
end

Events.On("WorldReady", function()
    for _, about in ipairs(Monsters) do
        Spawn(about)
    end
end)

Events.On("Hurt", function(creature)
    if minds[creature] then
        creature.isProvoked = true
    end
end)

Events.On("Died", function(creature)
    if minds[creature] then
        Tasks.Stop(minds[creature])
        minds[creature] = nil
        Tasks.Start(DieAndReturn, creature)
    end
end)
