-- G plays the next of the engine's effects, on the hero and a dummy that appears ahead of him, off to
-- his right so that what passes between them crosses the view.
-- Each exhibit is a few lines to copy.

local Actions = Import("World/Actions")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Keys = Import("Core/Keys")
local Tasks = Import("Core/Tasks")

local kCircle, kFan, kRectangle = 1, 3, 4
local kByDistance = 1
local kWaterWave = 0
local kDummyDistance, kDummyBearing, kDummySeconds = 4.5, 50, 3 -- the bearing in degrees

local EffectsGallery = {exhibits = {}}

local shown = 0
local dummy, cleanUp

-- `play` runs as a task, and gets the actors of the hero and the dummy.
local function Exhibit(name, play)
    table.insert(EffectsGallery.exhibits, {name = name, play = play})
end

Exhibit("Disc", function(hero)
    Game:ShowSkillArea(hero, kCircle, 2, 3.5)
end)

Exhibit("Fan", function(hero)
    Game:ShowSkillArea(hero, kFan, 2, 6, 0, 70)
end)

Exhibit("Rectangle", function(hero)
    Game:ShowSkillArea(hero, kRectangle, 2, 2, 7)
end)

Exhibit("Hit shake and rim flash", function(_, target)
    Game:ActorDoShake(target, 0.6, 0.2, 0)
    Game:DoFlashWhiteEffect(target, 0.4, 0, nil, {r = 1, g = 0.9, b = 0.7, a = 1}, 1)
    target:PlayEffectI("Effects/HitSpark_Chest", 0, false, 0.5)
end)

Exhibit("Weapon trail", function(hero)
    Game:AttachWeaponTrailI(hero, ResManager:CreateObjectI("Effects/SwordTrail"), "WuQi_R")
    Game:ActiveWeaponTrailI(hero, 0.7, 0.05)
    Actions.Play(Creatures.hero, "whirl")
end)

Exhibit("Lightning", function(hero, target)
    Actions.Play(Creatures.hero, "cast")
    Game:DoLightningLine(hero, target, 1.2, 0.3)
    AudioManager:Play2DSound("Art/Sounds/Zap")
end)

Exhibit("Homing bolt", function(hero, target)
    local aim = target.position
    aim.y = aim.y + 1
    Actions.Play(Creatures.hero, "cast")
    -- The end of the path names the bone that it leaves from.
    hero:PlayTraceEffectI(aim, "Effects/Bolt_Chest", 8, 0.2)
end)

Exhibit("Loot arc", function(hero, target)
    local from = target.position
    local gem = ResManager:CreateEntityI("Art/Models/Gem", 0)
    Game:PlayParabolaPath(gem, from.x, from.y + 2, from.z, from.x, from.y + 0.3, from.z - 2, 0.7, function()
        Game:PlayDrawFlyAction(gem, hero, 0.8, function()
            ResManager:DestroyEntity(gem)
        end)
    end)
end)

Exhibit("Afterimages", function(hero)
    Game:DoUniqueEffectI(hero, 0.4, 0.9, 0.8, {r = 0.3, g = 0.8, b = 1, a = 1}, kByDistance)
    Actions.Dash(Creatures.hero, 3.5)
end)

Exhibit("Dissolve", function(_, target)
    Game:DoActorDissolution(target, 0.7, 0.2)
end)

Exhibit("Fade", function(_, target)
    Game:DoActorFadeOut(target, 0.7, 0.2)
end)

Exhibit("Shatter", function(_, target)
    Tasks.Wait(0.3)
    Game:DoShatterEffect(target)
end)

Exhibit("Water wave", function()
    Game:DisplayPostProcessEffectI(kWaterWave)
end)

local function RemoveDummy()
    Tasks.Stop(cleanUp)
    ResManager:DestroyActor(dummy)
end

local function PlaceDummy(hero)
    local here, facing = hero.position, math.rad(hero.direction + kDummyBearing)
    dummy = ResManager:CreateActorI("Monster")
    dummy:SetPosition(here.x + kDummyDistance * math.sin(facing), 0, here.z + kDummyDistance * math.cos(facing))
    dummy.direction = hero.direction + kDummyBearing + 180 -- facing him
    cleanUp = Tasks.After(kDummySeconds, RemoveDummy)
end

function EffectsGallery.ShowNext()
    shown = shown % #EffectsGallery.exhibits + 1
    local exhibit = EffectsGallery.exhibits[shown]
    RemoveDummy()
    PlaceDummy(Creatures.hero.actor)
    Events.Emit("Notice", exhibit.name)
    Tasks.Start(exhibit.play, Creatures.hero.actor, dummy)
end

Events.On("WorldReady", function()
    Keys.Bind("G", EffectsGallery.ShowNext)
end)

return EffectsGallery
