local Ui = dofile("Support/Ui.lua")

local kRed, kWhite = {r = 1, g = 0, b = 0, a = 1}, {r = 1, g = 1, b = 1, a = 1}

local function Button(more)
    return Ui.Load(([[{"name": "Button", "components": {%s "VUIButton": {}, "UIButton": {},
        "UISprite": {"autoResizeCollider": true}, "BoxCollider": {}},
        "children": [{"name": "Label",
            "components": {"UILabel": {"text": "OK", "color": "#ff0000"}, "VUILabel": {}}}]}]])
        :format(more or "")).Button
end

local function State(button)
    return {button.isEnabled, button.text, button.Label.color}
end

Test:Case("a click goes from the pointer to the script, which rests the button a while", function()
    local button = Button()
    local record, calls = Test:Recorder()
    Input:OnMouseDown(function(_, hitsUI) record("down", hitsUI) end)
    button.onPress = function(isPressed) record("press", isPressed) end
    button.onClick = function()
        record("click")
        button:SetEnable(false, 2)
    end
    Ui.Click(button)
    Ui.Click(button)
    Test:Equal(calls, {{"press", true}, {"down", true}, {"press", false}, {"click"}, {"down", false}})
    Test:Equal(State(button), {false, "1 s", kWhite})
    Test:WaitSeconds(1.5)
    Test:Equal(button.text, "0 s")
    Test:WaitSeconds(0.5)
    Test:Equal(State(button), {true, "OK", kRed})
end)

Test:Case("the caption survives every way of starting and ending a countdown", function()
    local ways = {
        cutShort = {true, function(b) b:SetEnable(false, 5) end, function(b) b.isEnabled = true end},
        zeroDelay = {false, function(b) b:SetEnable(false, 5) end, function(b) b.delay = 0 end},
        onDisabled = {false, function(b) b.isEnabled = false end, function(b) b:SetEnable(true, 1) end},
        restarted = {true, function(b) b:SetEnable(true, 5) end, function(b) b:SetEnable(true, 1) end},
        delayAlone = {true, function(b) b.delay = 5 end, function(b) b.delay = 1 end},
    }
    for name, way in pairs(ways) do
        local button = Button()
        way[2](button)
        Test:Wait(2)
        way[3](button)
        Test:WaitSeconds(1.1)
        Test:Equal({button.isEnabled, button.text}, {way[1], "OK"}, name)
    end
end)

Test:Case("a timed state may keep the caption, and stands still with game time", function()
    local button = Button()
    UIManager:Btn_SetEnabled(button, false, 0.2, false)
    Test:SetTimeScale(0)
    Test:Wait(20)
    Test:Equal(State(button), {false, "OK", kWhite})
    Test:SetTimeScale(1)
    Test:WaitSeconds(0.3)
    Test:Equal(State(button), {true, "OK", kRed})
    UIManager:Btn_SetEnabled(button.Label, false)
    Test:ExpectWarning("Btn_SetEnabled failed")
end)

Test:Case("the keys reach the parts that a button has", function()
    local button = Button([["UIToggle": {}, "UIScrollBar": {}, "UITweenTrigger": {},
        "PositionTween": {"to": [50, 0], "duration": 0.1, "enabled": false},]])
    button:SetStateName("Normal", "Hover", "Pressed")
    button.checkValue, button.scrobarvalues, button.playtween = true, 0.25, true
    Test:WaitSeconds(0.2)
    Test:Equal({button.normalimg, button.hoverSprite}, {"Normal", "Hover"})
    Test:Equal({button.checkValue, button.scrobarvalues, button.x}, {true, 0.25, 50})

    button.playtween = false
    button.enableUITween = false
    Test:WaitSeconds(0.2)
    Test:Equal(button.x, 50)

    local fold = Button('"MUIPlayTween": {},')
    Test:Equal(fold.playtween, false)
    fold.playtween = true
    Test:Equal(fold.playtween, true)

    local bare = Ui.Load('{"name": "Bare", "components": {"VUIButton": {}}}').Bare
    Test:Equal({bare.checkValue, bare.normalimg, bare.scrobarvalues, bare.playtween, bare.text}, {})
    Test:ExpectWarning("not have label")
    bare:SetEnable(false, 1)
    Test:ExpectWarning("not found SetEnable")
end)
