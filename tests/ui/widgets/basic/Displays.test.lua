-- needs: art
local Ui = dofile("Support/Ui.lua")

Test:Case("typewriter lines follow each other, and replay once collected again", function()
    local line = [[{"name": "%s", "template": "UI/Parts/Label",
        "components": {"UILabel": {"text": "Hello"}, "UITypewriter": {}}}]]
    local chain = Ui.Load(('{"name": "C", "components": {"VUIShowText": {}}, "children": [%s, %s]}')
        :format(line:format("A"), line:format("B"))).C
    for _ = 1, 2 do
        Test:Equal({chain.A.active, chain.B.active}, {true, false})
        Test:WaitSeconds(1)
        Test:Equal({chain.A.active, chain.B.active}, {true, true})
        chain:InitMemberList()
        chain:ShowText()
    end
end)

Test:Case("a typewriter chain shows all its lines at once when asked, and then goes no further", function()
    local line = [[{"name": "%s", "template": "UI/Parts/Label",
        "components": {"UILabel": {"text": "A line of some length"}, "UITypewriter": {}}}]]
    local chain = Ui.Load(('{"name": "C", "components": {"VUIShowText": {}}, "children": [%s, %s, %s]}')
        :format(line:format("A"), line:format("B"), line:format("C"))).C
    Test:Wait(3)
    Test:Equal({chain:ShowAll(), chain.A.active, chain.B.active, chain.C.active}, {true, true, true, true})
    Test:Equal(chain:ShowAll(), false)
    Test:WaitSeconds(2)
    Test:Equal({chain:ShowAll(), chain.C.active}, {false, true})
    -- Collected again, the lines are still to come.
    chain:InitMemberList()
    chain:ShowText()
    Test:Equal({chain.A.active, chain.B.active}, {true, false})
    Test:Equal({chain:ShowAll(), chain.B.active}, {true, true})
end)

Test:Case("pictures stand in a grid and fill in turn", function()
    local picture = '{"name": "%s", "template": "UI/Parts/Image"}'
    local show = Ui.Load(([[{"name": "S", "children": [%s, %s, %s], "components": {"VUIShowPicture": {
        "arrangement": "Vertical", "maxPerLine": 2, "speedAmount": 0.3, "speedTime": 0, "bAwake": false}}}]])
        :format(picture:format("A"), picture:format("B"), picture:format("C"))).S
    show:Reposition()
    Test:Equal({show.B.x, show.B.y, show.C.x, show.C.y, show.C.fillAmount}, {0, -200, 200, 0, 1})
    show:showPicture()
    Test:Wait(6)
    Test:Near({show.A.fillAmount, show.B.fillAmount, show.C.fillAmount}, {1, 0.6, 0})
    Test:Send(show, "startShow")
    Test:Wait()
    Test:Near({show.A.fillAmount, show.B.fillAmount}, {0.3, 0.6})
end)

Test:Case("widgets turn against the player and take their natural size", function()
    local panel = Ui.Load([[{"name": "Arrow", "components": {"VUIRotation": {}}},
        {"name": "Wheel", "components": {"VUIReward": {}}},
        {"name": "Dot", "components": {"UISprite": {"atlas": "UI/Art/Atlas", "sprite": "Dot"}, "VUISetSnap": {}}}]])
    Test:Spawn('{"name": "P", "tag": "MainPlayer", "rotation": [0, 30, 0], "components": {"LuaObject": {}}}')
    Test:Wait()
    panel.Wheel:SetRotationAngle(90)
    Test:Near({panel.Arrow:GetLocalRotate()}, {0, 0, 330}, 0.01)
    Test:Near({panel.Wheel:GetLocalRotate()}, {0, 0, 90}, 0.01)
    Test:Equal(panel.Dot.width, 16)
end)

Test:Case("a text list appends, clears, and has no position without a bar", function()
    local list = Ui.Load([[{"name": "L", "components": {"UITextList": {"textLabel": "."},
        "UILabel": {"font": "UI/Art/ChatFont", "width": 300, "height": 300, "overflow": "ClampContent"},
        "VUITextList": {}}}]]).L
    list.paragraphHistory, list.barValue = 2, 1
    for _, line in ipairs({"one", "two", "three"}) do
        list:Add(line)
    end
    Test:Equal({list.lines, list.barValue}, {2})
    list:Add("four", true)
    Test:Equal({list.lines, list.text:match("%a+")}, {1, "four"})
end)

Test:Case("a line costs a text list the same however many it holds", function()
    local list = Ui.Load([[{"name": "L", "components": {"UITextList": {"textLabel": "."},
        "UILabel": {"font": "UI/Art/ChatFont", "width": 300, "height": 300, "overflow": "ClampContent"},
        "VUITextList": {}}}]]).L
    list.paragraphHistory = 100000
    -- Lines that cost in proportion to the list would take about six times as long.
    Test:ExpectFlatCost(function(line) list:Add("line " .. line) end, 1000, 16000, 3)
    Test:Equal(list.lines, 19000)
end)

Test:Case("a chat pane follows new lines near the end, and counts them further back", function()
    local chat = Ui.Load([[{"name": "Bar", "components": {"UIScrollBar": {}, "VUISlider": {}}},
        {"name": "View", "components": {"UIScrollView": {}, "UITable": {}}}]],
        '"VUINewChat": {"scroll": "View", "table": "View", "bar": "Bar"}')
    Test:Wait(3)
    chat.Bar.value = 0.7
    chat:RePos()
    chat:RePos()
    Test:Wait(3)
    Test:Near({chat.count, chat.Bar.value}, {2, 0.7})
    chat.Bar.value = 0.71
    chat:RePos()
    Test:Wait(3)
    Test:Equal({chat.count, chat.Bar.value}, {0, 1})
end)
