-- What a creature can do besides walking: strike, dash, leap and be knocked back.

local Events = Import("Core/Events")
local Tasks = Import("Core/Tasks")

local Actions = {}

-- How long each animation keeps its creature busy.
local kSeconds = {attack = 0.6, whirl = 0.8, cast = 0.9, hit = 0.4, wave = 1.5, die = 1.1}
local kFade = 0.12
local kWindUp = 0.12
local kDashSeconds = 0.3
local kKnockSeconds = 0.25
local kLeapSeconds = 0.9
local kLeapHeight = 2.5
local kDustSeconds = 0.8

local function Occupy(creature, seconds)
    creature.actor:MoveStopI(false)
    creature.busyUntil = Tasks.Now() + seconds
end

function Actions.IsBusy(creature)
    return Tasks.Now() < (creature.busyUntil or 0)
end

-- A point is a table with x and z, such as an actor's position.
function Actions.Face(creature, point)
    local here = creature.actor.position
    creature.actor.direction = math.deg(math.atan(point.x - here.x, point.z - here.z))
end

-- `ended` is called at the animation's end, unless another cuts it short.
function Actions.Play(creature, state, ended)
    Occupy(creature, kSeconds[state] or 0)
    creature.actor:PlayAnimI(state, 1, ended, kFade)
    if state == "attack" or state == "whirl" then
        Game:ActiveWeaponTrailI(creature.actor, kSeconds[state] - 2 * kWindUp, kWindUp)
    elseif state == "hit" then
        creature.actor:PlayEffectI("Effects/HitSpark_Chest", 0, false, kSeconds.hit)
    end
end

-- Dust from the effect pool, that far ahead of the actor: for the end of a fall or of a heavy blow.
function Actions.RaiseDust(actor, distance)
    actor:PlayEffectI("Effects/Poof_Root", 0, true, kDustSeconds, distance)
end

-- These two stop short of walls, and return whether there was room at all.

function Actions.Dash(creature, distance)
    local dashes = creature.actor:CastMoveI(distance / kDashSeconds, 0, kDashSeconds)
    if dashes then
        Occupy(creature, kDashSeconds)
        creature.actor:PlayAnimI("attack", 1, nil, kFade)
    end
    return dashes
end

function Actions.KnockBack(creature, from, distance)
    Actions.Face(creature, from)
    Actions.Play(creature, "hit")
    return (creature.actor:CastMoveI(-distance / kKnockSeconds, 0, kKnockSeconds))
end

-- To the ground at that point, over whatever lies between. Returns whether there is ground.
function Actions.Leap(creature, point, landed, height)
    local isGround, ground = Scene:QueryHeight(point.x, point.z)
    if not isGround then
        return false
    end
    local actor, leap = creature.actor, creature.leap
    local from = actor.position
    local rise = ground - from.y + 4 * (height or kLeapHeight)
    Occupy(creature, kLeapSeconds)
    leap.StartPosition = from
    leap.EndPosition = {x = point.x, y = ground, z = point.z}
    leap.LerpSpeed = {y = rise / kLeapSeconds}
    leap.LifeTime, leap.UpTime, leap.DownTime = kLeapSeconds, kLeapSeconds / 2, kLeapSeconds / 2
    leap.bStartBehavior = true
    -- All leaps share the host's one listener, so each of ours watches for its own end.
    Tasks.Start(function()
        while leap.StartBehavior do
            Tasks.Wait()
        end
        if actor.active then
            actor:SetPosition(point.x, ground, point.z)
            if landed then
                landed()
            end
        end
    end)
    return true
end

-- A leap must be there a frame before its first use.
Events.On("Spawned", function(creature)
    local actor = creature.actor
    actor.leap = actor.leap or Game:AddComponent(actor, "ActorFlyBehavior")
    creature.leap = actor.leap
end)

return Actions
