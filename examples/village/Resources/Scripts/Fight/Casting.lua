-- What the hero's skills do. Each turns him to the nearest enemy first, and a click on a monster
-- walks up to it and strikes.

local Actions = Import("World/Actions")
local Combat = Import("Fight/Combat")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Hero = Import("World/Hero")
local Outfit = Import("World/Outfit")
local Skills = Import("Data/Skills")
local Tasks = Import("Core/Tasks")
local View = Import("World/View")

local kAimArea = {radius = 9}
local kPlainPower = 1250 -- that of the first outfit, at which skills deal their plain amounts
local kPatience = 0.4 -- how long a skill that is asked for too early waits for its turn
local kStrikeDistance, kChaseInterval = 2.2, 0.2
-- When each animation has its moment.
local kSwingTime, kWhirlTime, kCastTime = 0.28, 0.4, 0.45
local kBraceTime, kDashTime = 0.2, 0.3
local kWhirlKnockBack = 2.5
local kLightningSeconds, kBurstSeconds = 0.45, 0.6
local kBoltSpeed, kBoltKnockBack = 16, 1
local kAfterimage = {r = 0.3, g = 0.8, b = 1, a = 1}
local kAfterimageStep, kAfterimageLife, kByDistance = 1.1, 0.5, 1

local readyAt = {} -- by skill
local casting -- the task of the latest skill
local order -- the task that waits to use a skill

local function StrikeAll(hero, targets, skill, knockBack)
    for _, target in ipairs(targets) do
        Combat.Strike(hero, target, skill.amount * Outfit.Power() / kPlainPower, knockBack)
    end
end

local function Burst(hero, effect)
    hero.actor:PlayEffectI("Effects/" .. effect .. "_Root", 0, false, kBurstSeconds)
end

-- By skill; each runs as a task.
local casts = {}

function casts.attack(hero, skill)
    Actions.Play(hero, "attack")
    AudioManager:Play2DSound("Art/Sounds/Swing")
    Tasks.Wait(kSwingTime)
    StrikeAll(hero, {Combat.Targets(hero, skill.area)[1]}, skill)
end

function casts.whirl(hero, skill)
    Actions.Play(hero, "whirl")
    Combat.Mark(hero, skill.area, kWhirlTime)
    AudioManager:Play2DSound("Art/Sounds/Swing")
    Tasks.Wait(kWhirlTime)
    Burst(hero, "Shockwave")
    View.Shake(1)
    StrikeAll(hero, Combat.Targets(hero, skill.area), skill, kWhirlKnockBack)
end

function casts.fan(hero, skill)
    Actions.Play(hero, "cast")
    Combat.Mark(hero, skill.area, kCastTime)
    Tasks.Wait(kCastTime)
    local targets = Combat.Targets(hero, skill.area)
    for _, target in ipairs(targets) do
        Game:DoLightningLine(hero.actor, target.actor, kLightningSeconds)
    end
    Burst(hero, "Storm")
    AudioManager:Play2DSound("Art/Sounds/Zap")
    StrikeAll(hero, targets, skill)
end

function casts.bolt(hero, skill)
    local target = Combat.Targets(hero, skill.area)[1]
    Actions.Face(hero, target.actor.position)
    Actions.Play(hero, "cast")
    Tasks.Wait(kCastTime)
    local chest = target.actor:GetBone("Chest")
    local bolt, hand = ResManager:CreateEntityI("Effects/Bolt", 0), hero.actor:GetBone("HandR").position
    bolt:SetLocalPosition(hand.x, hand.y, hand.z)
    AudioManager:Play2DSound("Art/Sounds/Zap")
    Game:DoTrace(bolt, chest, Combat.Distance(target, hand) / kBoltSpeed, 0, function()
        ResManager:DestroyEntity(bolt)
        StrikeAll(hero, {target}, skill, kBoltKnockBack)
    end)
end

function casts.heal(hero, skill)
    Actions.Play(hero, "cast")
    Tasks.Wait(kCastTime)
    AudioManager:Play2DSound("Art/Sounds/Heal")
    Combat.Heal(hero, skill.amount)
end

function casts.dash(hero, skill)
    Actions.Play(hero, "attack")
    Combat.Mark(hero, skill.area, kBraceTime)
    Tasks.Wait(kBraceTime)
    local targets = Combat.Targets(hero, skill.area)
    Game:DoUniqueEffectI(hero.actor, kDashTime, kAfterimageStep, kAfterimageLife, kAfterimage, kByDistance)
    AudioManager:Play2DSound("Art/Sounds/Jump")
    if Actions.Dash(hero, skill.area.length) then
        Tasks.Wait(kDashTime / 2)
        StrikeAll(hero, targets, skill)
    end
end

local function IsReady(skill)
    return Hero.CanAct() and Tasks.Now() >= (readyAt[skill] or 0)
end

local function Use(skill, target)
    local hero = Creatures.hero
    if skill == Skills.bolt and not Combat.Targets(hero, skill.area)[1] then
        return Events.Emit("Notice", "No enemy is near.")
    end
    target = target or Combat.Targets(hero, kAimArea)[1]
    if target then
        Actions.Face(hero, target.actor.position)
    end
    readyAt[skill] = Tasks.Now() + skill.cooldown
    Events.Emit("SkillUsed", skill)
    casting = Tasks.Start(casts[skill.id], hero, skill)
end

local function UseSoon(skill)
    local deadline = Tasks.Now() + kPatience
    while not IsReady(skill) do
        if Tasks.Now() > deadline then
            return
        end
        Tasks.Wait()
    end
    Use(skill)
end

local function Attack(monster)
    while Combat.IsAlive(monster) and Creatures.hero.health > 0 do
        local there = monster.actor.position
        if Combat.Distance(Creatures.hero, there) > kStrikeDistance then
            Hero.WalkTo(there.x, there.z)
        elseif IsReady(Skills.attack) then
            Use(Skills.attack, monster)
        end
        Tasks.Wait(kChaseInterval)
    end
end

-- The plain blow closes in on the nearest foe in sight first, as a click on it does, so that a
-- player who only presses its button does not swing at the air.
local function StrikeNearest()
    local hero = Creatures.hero
    local foe = Combat.Targets(hero, kAimArea)[1]
    while foe and Combat.IsAlive(foe) and Combat.Distance(hero, foe.actor.position) > kStrikeDistance do
        local there = foe.actor.position
        Hero.WalkTo(there.x, there.z)
        Tasks.Wait(kChaseInterval)
    end
    UseSoon(Skills.attack)
end

local function Cancel()
    Tasks.Stop(order)
end

Events.On("UseSkill", function(id)
    Cancel()
    order = Tasks.Start(id == "attack" and StrikeNearest or UseSoon, Skills[id])
end)

Events.On("Picked", function(creature)
    Cancel()
    if creature.kind == "monster" then
        order = Tasks.Start(Attack, creature)
    end
end)

Events.On("Died", function(creature)
    if creature.kind == "hero" then
        Tasks.Stop(casting)
    end
end)

Events.On("Steer", Cancel)

Events.On("GroundClicked", Cancel)
