-- needs: art
local Ui = dofile("Support/Ui.lua")

local kBox = '"UIWidget": {"autoResizeCollider": true}, "BoxCollider": {}'

local function Hold(widget, seconds)
    Test:MovePointer(Test:ToScreen(widget))
    Test:Button(0, true)
    Test:WaitSeconds(seconds)
    Test:Button(0, false)
    Test:Wait()
end

Test:Case("a held widget repeats ever faster, and starts anew with each press", function()
    local button = Ui.Load(([[{"name": "B", "components": {%s,
        "VUIRempress": {"max": 0.49, "min": 0.09, "pre": 0.2}}}]]):format(kBox)).B
    for _ = 1, 2 do
        local pressed, times = Test:Time() + 0.02, {}
        button.OnRemPress = function() table.insert(times, Test:Time() - pressed) end
        Hold(button, 1.08)
        Test:WaitSeconds(0.5)
        Test:Near(times, {0.5, 0.8, 0.9, 1}, 0.011)
    end

    local onRepeat, repeats = Test:Recorder()
    button.OnRemPress = onRepeat
    Test:Button(0, true)
    Test:Wait(2)
    button.active = false
    Test:Button(0, false)
    Test:Wait(2)
    button.active = true
    Test:WaitSeconds(1)
    Test:Equal(#repeats, 0, "released while hidden")
end)

Test:Case("the mouse is watched and followed", function()
    Test:Spawn('{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}}')
    local panel = Ui.Load([[{"name": "Watch", "components": {"VUIMouseChange": {}}},
        {"name": "Follow", "components": {"VUIKeepFollowMouse": {}}}]])
    local onChange, changes = Test:Recorder()
    panel.Watch.OnMouseChange, panel.Follow.isFollow = onChange, true
    local x, y = Test:ToScreen(panel.Follow)
    Test:MovePointer(x + 30, y - 20)
    Test:Wait(3)
    Test:Press("A")
    Test:Equal(#changes, 2)
    Test:Near({panel.Follow.x, panel.Follow.y}, {30, -20}, 1)
end)

Test:Case("the turntable turns its actor while a button is held", function()
    local panel = Ui.Load(([[{"name": "Table", "components": {"VUILoginRole": {}}},
        {"name": "btn_turnRight", "components": {%s, "VUIWidget": {}}}]]):format(kBox))
    Test:ExpectInfo("VUILoginRole can't find left btn")
    local actor = ResManager:CreateActorI("Villager")
    panel.Table:SetCurPlayer(actor)
    panel.Table:SetCurPlayer(panel)
    Hold(panel.btn_turnRight, 0.5)
    Test:Near(select(2, actor:GetLocalRotate()), 90, 4)
end)
