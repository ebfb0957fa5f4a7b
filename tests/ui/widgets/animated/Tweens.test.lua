-- needs: art
local Ui = dofile("Support/Ui.lua")

local function Widget(components)
    return Ui.Load(('{"name": "W", "components": {"UISprite": {}, %s}}'):format(components)).W
end

local function Tween(class, tween)
    return Widget(('"%s": {}, "%s": {"enabled": false, "duration": 0.1}'):format(class, tween))
end

Test:Case("finished functions stay, but for that of a position, and end with their widget", function()
    for _, case in ipairs({
        {"VUITweener", "TransformTween", "AddFinishedEvent", "ResetToBeginning", 2},
        {"VUITweenAlpha", "AlphaTween", "EndEvent", "StopPlay", 2},
        {"VUITweenPosition", "PositionTween", "AddFinishedEvent", "ShopTween", 1},
        {"VUITweenScale", "ScaleTween", "AddFinishedEvent", "SetResetToBeginning", 2},
    }) do
        local class, tween, listen, rewind, expected = table.unpack(case)
        local widget = Tween(class, tween)
        local references = _GetRegistryCount()
        local record, calls = Test:Recorder()
        widget[listen](widget, record)
        for _ = 1, 2 do
            widget[rewind](widget)
            widget:PlayTween()
            Test:WaitSeconds(0.2)
        end
        Test:Equal(#calls, expected, class)

        widget[listen](widget, record)
        widget[rewind](widget)
        widget:PlayTween()
        Tween(class, tween)
        Test:WaitSeconds(0.2)
        Test:Equal({#calls, _GetRegistryCount()}, {expected, references}, class)

        Widget(('"%s": {}'):format(class))
        Test:ExpectWarning(tween .. " component not found")
    end
end)

Test:Case("settings keep their quirks", function()
    for _, case in ipairs({
        {"Alpha", "SetDelay", 1.9, "delay", 1},
        {"Alpha", "SetDuration", 0.5, "duration", 0},
        {"Position", "SetDelay", 1.9, "delay", 1},
        {"Position", "SetTweenDuration", 0.25, "duration", 0.25},
    }) do
        local kind, method, value, field, expected = table.unpack(case)
        local widget = Tween("VUITween" .. kind, kind .. "Tween")
        widget[method](widget, value)
        Test:Equal(Test:Field(widget, kind .. "Tween", field), expected, kind .. method)
    end
end)

Test:Case("style and method codes count from 1, and unknown ones differ by class", function()
    -- Where a run from 0 to 1 over a second stands after 1.2 seconds.
    for code, expected in pairs({[1] = 1, [2] = 0.2, [7] = 0.8}) do
        local widget = Tween("VUITweenScale", "ScaleTween")
        widget:SetFromScale(0, 0, 0)
        widget:SetTweenDuration(1)
        widget:SetTweenStyle(code)
        widget:PlayTween()
        Test:WaitSeconds(1.2)
        Test:Near(Test:Inspect(widget).localScale.x, expected, 0.03)
    end

    local tweener = Tween("VUITweener", "TransformTween")
    tweener.style, tweener.method = 4, 3
    Test:Equal({rawget(tweener, "style"), rawget(tweener, "method")}, {4})
end)

Test:Case("showing a rotation widget starts its tween", function()
    local widget = Tween("VUITweenRotation", "RotationTween")
    widget.to = {x = 0, y = 0, z = 40}
    widget.from = 3
    Test:ExpectWarning("VUITweenRotation set from attribute parm table excepted.")
    widget.visible = true
    Test:WaitSeconds(0.2)
    Test:Near({widget:GetLocalRotate()}, {0, 0, 40}, 0.01)
end)

Test:Case("a shake calls its last function once", function()
    local widget = Widget('"CameraShake": {}, "VUITransformShake": {}')
    local record, calls = Test:Recorder()
    widget:Shake(function() record("first") end)
    widget:Shake(function() record("second") end)
    widget:Shake()
    Test:WaitSeconds(0.3)
    widget:Shake()
    Test:WaitSeconds(0.3)
    Test:Equal(calls, {{"second"}})
end)

Test:Case("a card shuffles to its back, taking no clicks meanwhile, and turns to the front", function()
    local face = '{"name": "%s", "components": {"UIWidget": {}, "BoxCollider": {}, "VUIWidget": {}}}'
    local card = Ui.Load(([[{"name": "Card", "children": [%s, %s], "components": {
        "PositionTween": {"to": [80, 0], "duration": 0.2},
        "VUIRotateCardTween": {"positive": "Front", "reverse": "Back"}}}]])
        :format(face:format("Front"), face:format("Back"))).Card
    local function Check(seconds, front, back, x, clickable)
        Test:WaitSeconds(seconds)
        Test:Near({select(2, card.Front:GetLocalRotate()) + 0, select(2, card.Back:GetLocalRotate()) + 0, card.x},
                  {front, back, x}, 0.1)
        Test:Equal(card.Back.enableColleder, clickable)
    end
    card:RefreshCard()
    Check(0.2, 0, 90, 0, true)
    card:PlayCardShuffle()
    Check(1.4, 90, 0, 80, false)
    Check(0.8, 90, 0, 0, true)
    card:PlayReverse()
    Check(1.2, 0, 90, 0, true)
end)

Test:Case("a card can start on its back", function()
    local card = UIManager:AddChildI(Ui.Load(""), "prefab", Ui.Template([[{"children": [{"name": "Front"},
        {"name": "Back"}], "components": {"VUIRotateCardTween": {"positive": "Front", "reverse": "Back"}}}]]), "Card")
    local function Turns()
        return {select(2, Test:Object("Card/Front"):GetLocalRotate()) + 0,
                select(2, Test:Object("Card/Back"):GetLocalRotate()) + 0}
    end
    card:SetDirection()
    Test:WaitSeconds(0.3)
    Test:Near(Turns(), {90, 0}, 0.1)
    card:RefreshCard()
    Test:WaitSeconds(1.2)
    Test:Near(Turns(), {0, 90}, 0.1)
end)

Test:Case("an easing panel hides without being unloaded, and one of two sprites shows", function()
    local panel = Ui.Load([[{"name": "Pick", "children": [{"name": "One"}, {"name": "Two"}],
        "components": {"VUIChangeSprite": {"tranf1": "One", "tranf2": "Two"}}}]], '"VUIEaseOut": {}')
    assert(Test:Inspect("Pick/One").active ~= Test:Inspect("Pick/Two").active)
    Test:Send(panel, "Hide")
    Test:Wait(3)
    Test:Equal(Test:Inspect(panel).active, false)
end)

Test:Case("clips call back at every end, and the functions end with their widgets", function()
    Test:Write("BuiltIn/Blink.clip.json", [[{"length": 0.1, "loop": true, "events": [
        {"call": "EveAnimEnd", "time": 0.05}, {"call": "EventAnimationEnd", "time": 0.05}]}]])
    Test:Write("BuiltIn/Eye.controller.json",
               [[{"parameters": {"asleep": "bool"}, "layers": [{"states": [{"name": "rest"}, {"name": "blink",
                 "clip": "Blink", "transitions": [{"to": "rest", "when": ["asleep"], "duration": 0}]}]}]}]])
    Ui.Load("")
    local references = _GetRegistryCount()
    local record, calls = Test:Recorder()
    Widget('"ClipPlayer": {"clip": "Blink"}, "VUIAnimationEvent": {}'):AddEndEvent(record)
    Test:WaitSeconds(0.18)
    Test:Equal(#calls, 2)

    local eye = Widget('"Animator": {"controller": "Eye"}, "VUIAnimator": {}')
    eye:AddEventAnimationEnd(record)
    eye:Play("blink")
    Test:WaitSeconds(0.2)
    eye:SetBoll("asleep", true)
    Test:WaitSeconds(0.2)
    Test:Equal(#calls, 4)

    Widget('"CameraShake": {}, "VUITransformShake": {}'):Shake(record)
    Widget('"VUIAnimator": {}')
    Test:ExpectError("missing component 'Animator'!!!")
    Ui.Load("")
    Test:Equal(_GetRegistryCount(), references)
end)

Test:Case("a clip's end function outlasts its widget's table, though not its object", function()
    Ui.Load("")
    local references = _GetRegistryCount()
    local panel = Ui.Load('{"name": "W", "components": {"UISprite": {}, "VUIAnimationEvent": {}}}')
    local record, calls = Test:Recorder()
    panel.W:AddEndEvent(record)
    local path = Test:Inspect(panel.W).path
    UIManager:Clear()
    Test:Send(path, "EveAnimEnd")
    Test:Equal(#calls, 1)
    Ui.Load("")
    Test:Equal(_GetRegistryCount(), references)
end)

Test:Case("an animated child steps through its frames, and restarts", function()
    local coin = UIManager:AddChildI(Ui.Load(""), "anim", "", "Coin")
    coin.atlas, coin.namePrefix, coin.framerate = "Art/Atlas", "Coin_", 10
    Test:WaitSeconds(0.36)
    Test:Equal({coin.img, coin.isPlaying}, {"Coin_3", true})
    coin:Reset()
    Test:Equal(coin.img, "Coin_0")
end)
