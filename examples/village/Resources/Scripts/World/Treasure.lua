-- A chest on the square that rewards the first click on it. Its model and its fanfare
-- come from the bundle "Extras", which Core/Bundles loads when they are first asked for.

local Events = Import("Core/Events")

local Treasure = {}

local kBoxCollider = 3

function Treasure.Place()
    local chest = ResManager:CreateEntityI("Extras/Chest", 0)
    chest:SetPosition(-5.6, 0, -22.6)
    chest.direction = 150
    ResManager:AddCollider(chest, kBoxCollider)
    chest.onMouseDown = function()
        chest.onMouseDown = nil
        AudioManager:Play2DSound("Extras/Fanfare")
        Events.Emit("Notice", "You have found the old chest.")
    end
    return chest
end

Events.On("WorldReady", Treasure.Place)

return Treasure
