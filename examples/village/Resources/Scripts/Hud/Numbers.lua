-- The numbers that pop out of a creature when it is hurt or healed, and out of the hero when he
-- gains experience.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")

local kFont = "Art/Numbers"
local kPremadeLabels = 24

-- By the kind of "Hurt": the host's kind of number for others and for the hero, and its look.
local kNumbers = {
    normal = {style = 1, kind = 0, heroKind = 20, text = "-%d", size = 48, color = {1, 0.96, 0.85}},
    critical = {style = 2, kind = 2, heroKind = 21, text = "-%d!", size = 68, color = {1, 0.72, 0.15}},
    dodge = {style = 3, kind = 3, heroKind = 22, text = "MISS", size = 48, color = {0.65, 0.85, 1}},
    heal = {style = 4, kind = 4, heroKind = 4, text = "+%d", size = 64, color = {0.5, 1, 0.45}},
}
local kHeroPain = {r = 1, g = 0.35, b = 0.3}
-- In the gold of the experience bar.
local kExperience = {style = 5, kind = 6, text = "+%d XP", size = 44, color = {0.97, 0.77, 0.28}}

local function AddStyle(number)
    local r, g, b = table.unpack(number.color)
    UIManager:PreAddFontEffectI(number.style, {fontSize = number.size, color = {r = r, g = g, b = b, a = 1}})
end

Events.On("LoggedIn", function()
    Game:InitActorLabel("Head/Number")
    Game:InitActorLabelCurve("Head/Curves")
    UIManager:InitNumberLabel(kPremadeLabels)
    UIManager:PreLoadFontI(kFont)
    for _, number in pairs(kNumbers) do
        AddStyle(number)
    end
    AddStyle(kExperience)
end)

Events.On("Hurt", function(creature, amount, kind)
    local number, isHero = kNumbers[kind], creature.kind == "hero"
    local color = isHero and (kind == "normal" or kind == "critical") and kHeroPain or nil
    creature.actor:EffectNumberI(number.text:format(math.floor(amount or 0)),
        isHero and number.heroKind or number.kind, 0, kFont, color, number.style)
end)

Events.On("Experience", function(_, _, _, gained)
    if gained and gained > 0 then
        Creatures.hero.actor:EffectNumberI(kExperience.text:format(gained), kExperience.kind, 0, kFont, nil,
            kExperience.style)
    end
end)
