-- Short-lived texts for what the hero gains: loot, anima from slain monsters, and power.

local Events = Import("Core/Events")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")

local kPanel = "Hud/Gains"
local kAnimaPerLevel = 5

local panel, shownPower

Events.On("HudReady", function()
    panel, shownPower = Panels.Open(kPanel), Outfit.Power()
end)

Events.On("Equipped", function()
    if panel then
        local old = shownPower
        shownPower = Outfit.Power()
        panel.Power:ShowPowerItem(old)
        panel.Power:UIEaseChangePower2(old, shownPower)
    end
end)

Events.On("Looted", function(item)
    if panel then
        panel.Texts:UIEaseWishValue("+ " .. item.name)
    end
end)

Events.On("Died", function(creature)
    if panel and creature.kind == "monster" then
        panel.Texts:UIEaseAnimaValue(creature.level * kAnimaPerLevel)
    end
end)
