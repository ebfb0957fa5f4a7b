-- The rules of a blow, and how it looks. They are the same for the hero and the monsters.

local Actions = Import("World/Actions")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")

local Combat = {}

local kDodgeChance, kCriticalChance = 0.08, 0.2
local kCriticalFactor, kSpread = 1.8, 0.15
local kFlash = {r = 1, g = 0.9, b = 0.7, a = 1}
local kFlashSeconds, kSparkSeconds, kHealSeconds = 0.25, 0.4, 1.7
local kJolt, kJoltSeconds = 0.35, 0.15
local kCircle, kFan, kRectangle = 1, 3, 4

function Combat.IsAlive(creature)
    return creature.health > 0 and Creatures.Get(creature.id) == creature
end

-- Along the ground, to anything with x and z.
function Combat.Distance(creature, point)
    local here = creature.actor.position
    return math.sqrt((point.x - here.x) ^ 2 + (point.z - here.z) ^ 2)
end

-- The living enemies in an area of Creatures.InArea, nearest first.
function Combat.Targets(creature, area)
    local targets = {}
    local enemies = creature.kind == "hero" and "monster" or "hero"
    for _, enemy in ipairs(Creatures.InArea(creature, enemies, area)) do
        if enemy.health > 0 then
            table.insert(targets, enemy)
        end
    end
    return targets
end

-- Shows that area on the ground, filling up for that long.
function Combat.Mark(creature, area, seconds)
    if area.length then
        Game:ShowSkillArea(creature.actor, kRectangle, seconds, area.width, area.length)
    else
        local shape = area.angle and kFan or kCircle
        Game:ShowSkillArea(creature.actor, shape, seconds, area.radius, 0, area.angle or 0)
    end
end

local function Roll(damage)
    local luck = math.random()
    if luck < kDodgeChance then
        return 0, "dodge"
    end
    damage = damage * (1 + kSpread * (2 * math.random() - 1))
    if luck > 1 - kCriticalChance then
        return math.ceil(damage * kCriticalFactor), "critical"
    end
    return math.ceil(damage), "normal"
end

local function ShowImpact(actor)
    AudioManager:Play2DSound("Art/Sounds/Hit")
    Game:DoFlashWhiteEffect(actor, kFlashSeconds, 0, nil, kFlash, 1)
    actor:PlayEffectI("Effects/HitSpark_Chest", 0, false, kSparkSeconds)
end

-- Deals about that much damage. `knockBack` is a distance, which the heavy do not mind.
function Combat.Strike(attacker, victim, damage, knockBack)
    if not Combat.IsAlive(victim) then
        return
    end
    local amount, kind = Roll(damage)
    victim.health = math.max(victim.health - amount, 0)
    Events.Emit("Hurt", victim, amount, kind)
    if kind == "dodge" then
        return
    end
    ShowImpact(victim.actor)
    if victim.health == 0 then
        Actions.Play(victim, "die", Actions.RaiseDust) -- where it lies, once the fall is over
        Events.Emit("Died", victim)
    elseif knockBack and not victim.isHeavy then
        Actions.KnockBack(victim, attacker.actor.position, knockBack)
    elseif victim.kind == "monster" and not victim.actor.bMoving then
        -- A jolt puts its actor back where it stood, so it is only for those who stay there.
        Game:ActorDoShake(victim.actor, kJolt, kJoltSeconds, 0)
    end
end

-- Without an amount, in full.
function Combat.Heal(creature, amount)
    amount = math.min(amount or math.huge, creature.maxHealth - creature.health)
    creature.actor:PlayEffectI("Effects/Heal_Root", 0, false, kHealSeconds)
    if amount > 0 then
        creature.health = creature.health + amount
        Events.Emit("Hurt", creature, amount, "heal")
    end
end

return Combat
