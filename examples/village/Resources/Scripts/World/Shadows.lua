-- A blob shadow under every creature, and roofs that never hide the hero. H swaps the blobs and the
-- sun's shadows for one projected shadow around the hero, which is cheaper on a slow device.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Keys = Import("Core/Keys")

local Shadows = {isProjected = false}

local kFadeOccluders, kRoofAlpha = 1, 0.3
local kActorLayer = 11
local kReceivers = 1 << 0 | 1 << 15 -- the paving is on the default layer, not on Ground
local kReach, kPixels = 10, 1024

function Shadows.SetProjected(on)
    Shadows.isProjected = on
    Scene:SetShadowVisible(not on)
    for _, creature in ipairs(Creatures.All()) do
        Game:SwitchShadowI(creature.actor, not on)
    end
    -- The shadow is drawn in the shape that the screen has now, so it must be projected in that shape.
    local width, height = Game:GetResolution()
    Game:SwitchSimpleRealShadowI(on, Creatures.hero.actor, kReach, kPixels, 0, ~kReceivers, width / height)
end

Events.On("Started", function()
    Game:InitFakeShadow("Materials/Blob")
end)

Events.On("Spawned", function(creature)
    Game:AttachShadowI(creature.actor)
    Game:SwitchShadowI(creature.actor, not Shadows.isProjected)
    -- Only what is on the actors' layer casts the projected shadow.
    Game:SetLayer(creature.actor, kActorLayer)
    if creature.kind == "hero" then
        -- It watches from the main camera of this moment, which World/View has just made.
        Game:AddOccludeViewerI(creature.actor, kFadeOccluders, kRoofAlpha)
    end
end)

Events.On("WorldReady", function()
    Keys.Bind("H", function()
        Shadows.SetProjected(not Shadows.isProjected)
    end)
end)

return Shadows
