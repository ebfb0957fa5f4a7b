-- Throws the hero towards the stone circle. The arc is set in Scenery/JumpPad.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Hero = Import("World/Hero")

Events.On("RegionEntered", function(region, id)
    if region ~= "JumpPad" or not Hero.CanAct() then
        return
    end
    local pad, actor = Scene:FindObject(region), Creatures.Get(id).actor
    local landing = pad.vPosition3
    landing.y = select(2, Scene:QueryHeight(landing.x, landing.z))

    Hero.SetLocked(true)
    actor:PlaySoundI("Art/Sounds/Jump")
    pad.target, pad.vPosition1, pad.vPosition3 = actor, actor.position, landing
    pad.bStartTranstion = true

    function pad:OnTimeEndTranstion()
        Hero.SetLocked(false)
    end
end)
