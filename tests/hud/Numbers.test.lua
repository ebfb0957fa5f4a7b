local Stage = dofile("Support/Stage.lua")

local NORMAL, DEADLY, CRIT, DODGE, HEAL, EXP, BE_CRIT = 0, 1, 2, 3, 4, 6, 21

local function Case(name, body)
    Test:Case(name, function()
        Stage.Reset()
        body()
    end)
end

local function Shown()
    local shown = {}
    for _, label in ipairs(Test:HeadParts("lbl_value")) do
        if label.text ~= "" and label.color.a > 0 then
            table.insert(shown, label)
        end
    end
    return shown
end

local function Pop(doll, kind, count, ...)
    for _ = 1, count or 1 do
        doll:EffectNumberI("7", kind, 0, Stage.font, ...)
    end
end

local function WaitForNumber()
    Test:WaitUntil(function() return #Shown() > 0 end)
end

-- Asking for as many free labels as there are makes none, unless some have not come back.
local function ExpectAllFree(note)
    local count = #Test:HeadParts("lbl_value")
    UIManager:InitNumberLabel(count)
    Test:Equal(#Test:HeadParts("lbl_value"), count, note)
end

Case("a label keeps its colour, and a style's first definition stays", function()
    local doll = Stage.Doll(Stage.ACTOR)
    UIManager:PreAddFontEffectI(3, {fontSize = 50, color = {r = 1, a = 1}})
    UIManager:PreAddFontEffectI(3, {fontSize = 60})
    for _, expected in ipairs({{style = 3, size = 50}, {style = 0, size = 32}}) do
        Pop(doll, NORMAL, 1, nil, expected.style)
        WaitForNumber()
        Test:Equal({Shown()[1].fontSize, Shown()[1].color.g}, {expected.size, 0})
        Test:WaitSeconds(1.4)
    end
end)

Case("each kind follows its curves for its time", function()
    local doll = Stage.Doll(Stage.ACTOR)
    local kStartY = -21.6
    -- One label serves them all, so a gain comes first.
    for _, case in ipairs({
        {kind = EXP, x = 0, up = 188.9, scale = 0.72, depth = 10, lasts = 1.5},
        {kind = NORMAL, x = -1.7, up = 147.8, scale = 0.738, depth = 5},
        {kind = CRIT, x = -1.7, up = 147.8, scale = 0.75, depth = 10},
        {kind = DODGE, x = 119.5, up = 0, scale = 0.6, depth = 10},
        {kind = HEAL, x = 1, up = 100.3, scale = 0.55, depth = 10},
        {kind = 9, x = -50.9, up = -40.1, scale = 0.63, depth = 10},
        {kind = 20, x = -24.7, up = -90.1, scale = 0.482, depth = 6},
        {kind = BE_CRIT, x = -24.7, up = -69.9, scale = 0.75, depth = 10},
        {kind = 24, x = -50.9, up = -40.1, scale = 0.63, depth = 10},
        {kind = 8, x = 1.7, up = 147.8, scale = 0.738, depth = 6},
        {kind = 17, x = 1.7, up = 147.8, scale = 0.738, depth = 5},
    }) do
        local note = "kind " .. case.kind
        Pop(doll, case.kind)
        WaitForNumber()
        local begun = Test:Time()
        Test:WaitSeconds(1.1)
        local label = Shown()[1]
        Test:Near(label.x, case.x, 6.1, note)
        Test:Near(label.y, kStartY + case.up, 0.1, note)
        Test:Near({label.scale, label.depth}, {case.scale, case.depth}, 0.002, note)
        Test:WaitUntil(function() return #Shown() == 0 end)
        Test:Near(Test:Time() - begun, case.lasts or 1.3, 0.03, note)
    end
    Test:Equal(#Test:HeadParts("lbl_value"), 1)
end)

Case("hits come fast and at most 25 wait, the rest come slowly, and no storm makes labels", function()
    local doll = Stage.Doll(Stage.ACTOR)
    Pop(doll, DEADLY, 2)
    for _, count in ipairs({0, 1, 2}) do
        Test:WaitSeconds(0.2)
        Test:Equal(#Shown(), count)
    end
    Test:WaitSeconds(1.5)
    for _ = 1, 2 do
        Pop(doll, NORMAL, 40)
        Test:Wait(31)
        Test:Equal(#Shown(), 10, "one in every third frame")
        Test:WaitSeconds(2.5)
        Test:Equal(#Test:HeadParts("lbl_value"), 26)
    end
end)

Case("whatever goes wrong, every label comes back", function()
    UIManager:PreAddFontEffectI(4, {spacingX = 1.5})
    for note, Spoil in pairs({
        destroyed = function(doll) ResManager:DestroyActor(doll) end,
        deactivated = function(doll)
            doll.active = false
            Pop(doll, HEAL)
        end,
        hidden = function(doll) doll.visible = false end,
        cleared = function(_, panel) Game:ClearHurtLabelList(panel) end,
        ["screen off"] = function() Input:SetScreenActivity(false) end,
        behind = function(doll)
            doll:SetLocalPosition(0, 0, -20)
            Test:WaitSeconds(0.5)
            Test:Equal(Shown(), {})
        end,
        ["no font"] = function(doll)
            doll:EffectNumberI("7", NORMAL, 0 / 0, "None")
            Test:ExpectWarning("Load Font Failed")
        end,
        ["bad style"] = function(doll)
            Pop(doll, NORMAL, 1, nil, 4)
            Test:ExpectWarning("not a whole number")
        end,
    }) do
        local doll, panel = Stage.Doll(Stage.ACTOR)
        Pop(doll, NORMAL, 3)
        Pop(doll, -5, 2)
        Spoil(doll, panel)
        Test:WaitSeconds(2)
        Input:SetScreenActivity(true)
        ExpectAllFree(note)
    end
end)

Case("a delayed number stays where it started, and takes newly installed curves", function()
    local doll = Stage.Doll(Stage.ACTOR, 5)
    doll:EffectNumberI("7", NORMAL, 0.5, Stage.font)
    Test:WaitSeconds(0.5)
    Test:Equal(Shown(), {})
    doll:SetLocalPosition(-5, 0, 0)
    WaitForNumber()
    Game:InitActorLabelCurve("Head/Curves")
    Game:InitActorLabelCurve("Head/None")
    Test:Wait()
    Test:Near({Shown()[1].x, Shown()[1].y}, {181.7, 478.4}, 6.1)
end)
