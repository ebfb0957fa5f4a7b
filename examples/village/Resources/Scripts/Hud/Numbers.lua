-- The numbers that pop out of a creature when it is hurt or healed.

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

Events.On("LoggedIn", function()
    Game:InitActorLabel("Head/Number")
    Game:InitActorLabelCurve("Head/Curves")
    UIManager:InitNumberLabel(kPremadeLabels)
    UIManager:PreLoadFontI(kFont)
    for _, number in pairs(kNumbers) do
        local r, g, b = table.unpack(number.color)
        UIManager:PreAddFontEffectI(number.style,
            {fontSize = number.size, color = {r = r, g = g, b = b, a = 1}})
    end
end)

Events.On("Hurt", function(creature, amount, kind)
    local number, isHero = kNumbers[kind], creature.kind == "hero"
    local color = isHero and (kind == "normal" or kind == "critical") and kHeroPain or nil
    creature.actor:EffectNumberI(number.text:format(math.floor(amount or 0)),
        isHero and number.heroKind or number.kind, 0, kFont, color, number.style)
end)
