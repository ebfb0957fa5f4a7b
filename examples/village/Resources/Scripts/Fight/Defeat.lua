-- A beaten hero wakes up by the campfire on the square.

local Combat = Import("Fight/Combat")
local Events = Import("Core/Events")
local Tasks = Import("Core/Tasks")
local View = Import("World/View")

local kLyingSeconds = 2.5
local kWakeX, kWakeZ = -6, -18

local function WakeUp(hero)
    hero.actor:SetPosition(kWakeX, 0, kWakeZ)
    hero.actor:PlayAnimI("idle", 1, nil, 0)
    Combat.Heal(hero)
    Events.Emit("Notice", "You wake up by the fire.")
end

Events.On("Died", function(creature)
    if creature.kind == "hero" then
        Events.Emit("Notice", "You are beaten.")
        Tasks.After(kLyingSeconds, function()
            View.Fade(function() WakeUp(creature) end)
        end)
    end
end)
