-- Short-lived texts for what the hero gains: loot, anima from slain monsters, and power.

local Events = Import("Core/Events")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")

local kPanel = "Hud/Gains"
local kAnimaPerLevel = 5

local texts, shownPower

Events.On("HudReady", function()
    texts, shownPower = Panels.Open(kPanel).Texts, Outfit.Power()
end)

Events.On("Equipped", function()
    if texts then
        local old = shownPower
        shownPower = Outfit.Power()
        texts:ShowPowerItem(old)
        texts:UIEaseChangePower2(old, shownPower)
    end
end)

Events.On("Looted", function(item)
    if texts then
        texts:UIEaseWishValue("+ " .. item.name)
    end
end)

Events.On("Died", function(creature)
    if texts and creature.kind == "monster" then
        texts:UIEaseAnimaValue(creature.level * kAnimaPerLevel)
    end
end)
