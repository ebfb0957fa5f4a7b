-- Throws whoever steps on it towards the stone circle. The arc is set in Scenery/JumpPad.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")

local JumpPad = {isThrowing = false}

Events.On("RegionEntered", function(region, id)
    if region ~= "JumpPad" or JumpPad.isThrowing then
        return
    end
    local pad, actor = Scene:FindObject(region), Creatures.Get(id).actor
    local landing = pad.vPosition3
    landing.y = select(2, Scene:QueryHeight(landing.x, landing.z))

    actor:MoveStopI(false)
    actor:PlaySoundI("Art/Sounds/Jump")
    pad.target, pad.vPosition1, pad.vPosition3 = actor, actor.position, landing
    pad.bStartTranstion = true
    JumpPad.isThrowing = true

    function pad:OnTimeEndTranstion()
        JumpPad.isThrowing = false
        -- A path that was begun in the air would pull the actor back.
        actor:MoveStopI(false)
    end
end)

return JumpPad
