-- What the hero wears. "Equip" changes it at any time, even in mid-stride.

local Events = Import("Core/Events")
local Items = Import("Data/Items")

local Outfit = {}

local kRightHand = 1
local kBarePower = 1000
local kPoofSeconds = 0.9
-- The height of an actor's collider, over which its head panel stands.
local kColliderHeight = 2

-- The item in each slot.
Outfit.worn = {head = Items.Hair, body = Items.Tunic, weapon = Items.Sword, build = Items.Boots}

local hero

local function PutOn(actor, item)
    if item.slot == "weapon" then
        ResManager:SetActorWeapon(actor, kRightHand, item.look, 0, 0, 0, 0, 0, 0)
    else
        actor:SetMeshPartI(item.slot, item.look)
    end
end

local function PutAwayWeapon(actor)
    local hand = actor:GetBone("WuQi_R")
    ResManager:DestroyObject(Game:FindChild(hand, Outfit.worn.weapon.look .. "(Clone)"))
end

-- Gives a bare skeleton the hero's present looks.
function Outfit.Dress(actor)
    for _, slot in ipairs({"head", "body", "weapon"}) do
        PutOn(actor, Outfit.worn[slot])
    end
    Game:AttachWeaponTrailI(actor, ResManager:CreateObjectI("Effects/SwordTrail"), "WuQi_R")
end

function Outfit.Power()
    local power = kBarePower
    for _, item in pairs(Outfit.worn) do
        power = power + item.power
    end
    return power
end

Events.On("Equip", function(item)
    if not hero or not item.slot or Outfit.worn[item.slot] == item then
        return
    end
    if item.slot == "weapon" then
        PutAwayWeapon(hero.actor)
    end
    Outfit.worn[item.slot] = item
    if item.slot == "build" then
        -- Everything goes with the old bones.
        hero.actor:ChangeSkeletonI("Actor/" .. item.look .. "/Skeleton")
        Outfit.Dress(hero.actor)
        -- The collider keeps its size, so the name and the bar are lifted by what he has grown.
        Game:AddHeadUIExtralHight(hero.actor, (item.stature - 1) * kColliderHeight)
    else
        PutOn(hero.actor, item)
    end
    hero.actor:PlayEffectI("Effects/Poof_Hips", 0, false, kPoofSeconds)
    Events.Emit("Equipped", item)
end)

Events.On("Spawned", function(creature)
    if creature.kind == "hero" then
        hero = creature
        Outfit.Dress(hero.actor)
    end
end)

return Outfit
