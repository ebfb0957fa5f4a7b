-- Loose crates by the market stall: entities that are no creatures. A click smashes one.

local Events = Import("Core/Events")
local Outline = Import("World/Outline")
local Tasks = Import("Core/Tasks")

local kOutline = {r = 1, g = 1, b = 1, a = 1}
local kRespawnTime = 12

-- By id; negative, to keep clear of the creatures'.
local kPlaces = {
    [-1] = {x = 6.3, z = -25.6, direction = 20},
    [-2] = {x = 7.7, z = -25.1, direction = 55},
}

local function Place(id)
    local place = kPlaces[id]
    local crate = Scene:CreateEntityI("Scenery/Crate", id)
    crate:SetPosition(place.x, 0, place.z)
    crate.direction = place.direction
    Outline.OnHover(crate, kOutline)
end

Events.On("WorldReady", function()
    for id in pairs(kPlaces) do
        Place(id)
    end
end)

Events.On("EntityPicked", function(entity)
    local id = entity.id
    if kPlaces[id] then
        AudioManager:Play2DSound("Art/Sounds/Hit")
        Game:DoShatterEffect(entity)
        Scene:RemoveEntity(id)
        Tasks.After(kRespawnTime, function() Place(id) end)
    end
end)
