-- The hero's card with health and power, and the experience bar. A click on the card opens a menu.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local HeroMenu = Import("Hud/HeroMenu")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")
local Tooltip = Import("Hud/Tooltip")

local panel
local points, needed = 0, 1

local function Refresh()
    if not panel then
        return
    end
    local hero, card = Creatures.hero, panel.Card
    card.Name.text = hero.name
    card.Level.text = "Lv " .. hero.level
    card.Health.value = hero.health / hero.maxHealth
    card.Health.Text.text = ("%.0f / %.0f"):format(hero.health, hero.maxHealth)
    panel.Experience:SetPer(points / needed)
    -- Sliced fills keep their rounded ends, however short they get.
    card.Health.Fill.visible, panel.Experience.Fill.visible = hero.health > 0, points > 0
end

Events.On("HudReady", function()
    panel = Panels.Open("Hud/Status", {closed = function() panel = nil end})
    panel.Card.Power.text = Outfit.Power()
    panel.Card.onClick = HeroMenu.Open
    Tooltip.Follow(panel.Card, {title = "Your hero", icon = "IconHero", "Tap or click for a menu."})
    Tooltip.Follow(panel.Experience, function()
        return {title = "Experience", ("%d of %d to the next level."):format(points, needed)}
    end)
    Refresh()
end)

Events.On("Hurt", function(creature)
    if creature == Creatures.hero then
        Refresh()
    end
end)

Events.On("Experience", function(newPoints, newNeeded)
    points, needed = newPoints, newNeeded
    Refresh()
end)

Events.On("Equipped", function()
    if panel then
        UIManager:LabelChangeNum(panel.Card.Power, Outfit.Power())
    end
end)
