local Ui = dofile("Support/Ui.lua")

local function Bar(widget, fields, others)
    return Ui.Load(([[{"name": "Bar", "components": {"UISprite": {"width": 200},
        "UISlider": {"value": 0, "foreground": ".", "thumb": "Thumb"}, "%s": {%s}},
        "children": [{"name": "Thumb", "components": {"VUIWidget": {}}},
            {"name": "Part", "components": {"UISprite": {"type": "Filled"}, "VUISprite": {}}}]}%s]])
        :format(widget, fields or "", others or "")).Bar
end

local function Value(bar)
    return Test:Field(bar, "UISlider", "value")
end

Test:Case("a bar is set, glides and fills, with its effect at the edge", function()
    local bar = Bar("VUIProgressBar", '"effect": "Part"')
    bar:SetPercent(0.5)
    Test:Equal(bar.Part.x, 90)
    bar:SetPercent(-1)
    Test:Equal({Value(bar), bar.Thumb.visible}, {0, false})

    bar:SetTweenPercent(5)
    Test:WaitSeconds(0.5)
    Test:Near(Value(bar), 0.45, 0.02)
    Test:WaitSeconds(1)
    bar.Part.x = 7
    Test:Wait(2)
    Test:Equal({Value(bar), bar.Part.x}, {1, 7}, "the glide has ended")

    bar:AutoIncrease(1, 4)
    Test:WaitSeconds(1)
    Test:Near(Value(bar), 0.5, 0.01)

    bar = Bar("VUIProgressBar3", '"sp": "Part"')
    bar:SetPercentValue(0.5)
    bar:SetPercentValue(-1)
    Test:Near({Value(bar), bar.Part.fillAmount}, {0.5, 0.51})
end)

Test:Case("timed bars end once, also without a length", function()
    for _, case in ipairs({{"VUIProgressBar1", 0.25, 1}, {"VUIEntrustBar", 0.25, 1},
                           {"VUIProgressBar2", 0.75, 0}}) do
        local bar, ended, calls = Bar(case[1]), Test:Recorder()
        bar:OnProcessEnd(ended)
        bar:SetTime(2)
        bar:SetExecute(1)
        Test:WaitSeconds(0.5)
        bar:SetExecute(3)
        Test:Near(Value(bar), case[2], 0.015, case[1])
        Test:WaitSeconds(2)
        Test:Equal({Value(bar), #calls}, {case[3], 1})
        bar:SetTime(-1)
        bar:SetExecute(2)
        Test:Wait(3)
        Test:Equal({Value(bar), #calls}, {case[3], 2})
    end
end)

Test:Case("a run shows and hides what goes with it", function()
    local bar = Bar("VUIEntrustBar", '"ProgressB": "Part"')
    bar:SetExecute(2)
    Test:Equal(bar.Part.visible, false)
    bar:SetExecute(1)
    Test:Equal(bar.Part.visible, true)
    Test:WaitSeconds(3.1)
    Test:Equal(bar.Part.visible, false)

    bar = Bar("VUIProgressBar1", "", ', {"name": "UICollect", "children": [{"name": "UICollect"}]}')
    bar:SetExecute(1)
    Test:WaitSeconds(3.1)
    Test:Equal(Test:Inspect("UICollect/UICollect").active, false)
end)

Test:Case("a bar driven by keys, and the experience bar", function()
    local bar, ended, calls = Bar("VUIProgressBar4"), Test:Recorder()
    bar.onProcessEnd, bar.duration, bar.endValue = ended, 2, 0.8
    bar.bStart = false
    Test:WaitSeconds(1)
    Test:Near(bar.value, 0.4, 0.01)
    bar.duration = 0
    Test:Wait(3)
    Test:Near({bar.value, #calls}, {0.8, 1})

    bar = Bar("VuiExpBar")
    bar:SetProgressing(0.9, 10, 1)
    Test:WaitSeconds(0.9)
    Test:Equal(bar.visible, true)
    Test:WaitSeconds(0.2)
    Test:Equal({Value(bar), bar.visible}, {1, false})
end)

Test:Case("a health bar's cover follows a loss slowly and a gain at once", function()
    local bar = Bar("VUIEffectBloodBar", '"nextImg": "Part"')
    bar.value = 1
    bar.value = 0.6
    Test:Wait(10)
    Test:Near(bar.Part.fillAmount, 0.16, 0.001)
    Test:WaitSeconds(0.5)
    Test:Near(bar.Part.fillAmount, 0.4)
    bar.value = 0.8
    Test:Near(bar.Part.fillAmount, 0.2)
end)

Test:Case("an effect bar moves its point and plays its glows", function()
    local glow = '"components": {"UISprite": {}, "VUISprite": {}, "AlphaTween": {"from": 0, "to": 1, "enabled": false}}'
    local bar = Ui.Load(([[{"name": "Bar", "components": {"VUIEffectBar": {"Forward": "Fill",
        "EffectPoint": "Point", "EffectBackground": "Back", "EffectForward": "Front"}},
        "children": [{"name": "Fill", "components": {"UISprite": {"width": 1000}}},
            {"name": "Point", "components": {"UITexture": {}, "VUIEffectViewer": {}}},
            {"name": "Back", %s}, {"name": "Front", %s}]}]]):format(glow, glow)).Bar
    Test:Equal(bar.Point.alpha, 0)
    bar:SetRate(1.5, true)
    Test:WaitSeconds(1.2)
    Test:Near({Test:Inspect(bar.Point).localPosition.x, bar.Point.alpha, bar.Front.alpha},
              {870.5, 1, 1}, 0.01)
    bar:Flash()
    Test:WaitSeconds(1.5)
    Test:Near(bar.Back.alpha, 0.5, 0.05)
end)

Test:Case("a draining bar tells where it is, and its end may close its panel", function()
    local bar = Bar("VUIProgressBar2")
    bar:OnProcessEnd(function() Test:Destroy(bar.parent) end)
    bar:SetExecute(1)
    bar:SetPercent(0.1)
    Test:Wait(3)
    Test:Near({bar:GetNowProgress()}, {3, 0.08})
    Test:WaitSeconds(0.3)
    Test:Equal(Test:Inspect("Bar"), nil)
end)
