local Ui = dofile("Support/Ui.lua")

local function Children(widget)
    return #Test:Inspect(widget).children
end

Test:Case("the marquee plays lower levels first, and then lets go of strip and functions", function()
    local strip = Ui.Load([[{"name": "Strip", "active": false, "components": {"VUIWidget": {}},
        "children": [{"name": "Box", "components": {"UIWidget": {}, "SUIBroadCast": {"Lbl": "Text"}},
            "children": [{"name": "Text", "components": {"UILabel": {}}}]}]}]]).Strip
    local held, started, ends = _GetRegistryCount(), {}, 0
    strip.Box:SetSpeed(2000)
    for style, level in ipairs({5, 3, 7, 4, 8, 3}) do
        strip.Box:ShowMsg("news", level, style, function(s) table.insert(started, s) end,
                          function() ends = ends + 1 end)
    end
    Test:Equal(strip.visible, true)
    Test:WaitUntil(function() return not strip.visible end, 5)
    strip.visible = true
    Test:Wait(3)
    Test:Equal({started, ends, _GetRegistryCount()}, {{1, 6, 2, 4, 3, 5}, 6, held})
end)

Test:Case("a marquee's functions may close its panel", function()
    local function Close() Test:Destroy("Strip") end
    for _, functions in ipairs({{Close}, {nil, Close}}) do
        local box = Ui.Load([[{"name": "Strip", "components": {"VUIWidget": {}}, "children": [{"name": "Box",
            "components": {"UILabel": {}, "SUIBroadCast": {"Lbl": ".", "speed": 9000}}}]}]]).Strip.Box
        box:ShowMsg("news", 1, 1, functions[1], functions[2])
        Test:Wait(5)
        Test:Equal(Test:Inspect("Strip"), nil)
    end
end)

Test:Case("an interrupted notice starts anew, and its panel's neighbours stay", function()
    local neighbour = Ui.Open(Ui.PanelTemplate())
    local panel = Ui.Load('{"name": "LblMsg", "components": {"UILabel": {}, "VUILabel": {}}}',
                          '"VUISpecialMsg": {}')
    panel:ShowMsgLa("A", 2, 5)
    Test:WaitSeconds(2)
    panel:ShowMsgLa("B", 1, 3)
    for _, step in ipairs({{2.9, "B"}, {0.2, "A"}, {4.8, "A"}}) do
        Test:WaitSeconds(step[1])
        Test:Equal({panel.LblMsg.text, panel.visible}, {step[2], true})
    end
    Test:WaitSeconds(0.3)
    Test:Equal({panel.visible, Test:Inspect(neighbour).activeInTree}, {false, true})
end)

Test:Case("prompts are counted within a minute, and the last 16 are kept", function()
    Test:Write("BuiltIn/UI/SUIMessage/Line.json",
               '{"components": {"UILabel": {"height": 20}, "AlphaTween": {}}}')
    local panel = Ui.Load([[{"name": "A", "components": {"SUIPromptMsg": {}}},
        {"name": "B", "components": {"SUIPromptMsg": {}}},
        {"name": "Log", "components": {"UITextList": {"textLabel": "."}, "SUIIncomeList": {},
         "UILabel": {"font": "UI/Base/Font/DefaultFont", "width": 400, "height": 600}}}]])
    local function History()
        panel.Log:UpdateList()
        return (Test:Field(panel.Log, "UILabel", "text"):gsub("%s+", " "):gsub(" $", ""))
    end
    Test:SetWallClock(8 * 3600 + 5 * 60, 3600)
    panel.A:PopupPromptMsg("gem", "Line", true)
    panel.A:PopupPromptMsg("gem", "Line", true)
    panel.B:PopupPromptMsg("other", "Line")
    panel.A:PopupPromptMsg("gem", "Line", true)
    Test:Equal({Children(panel.A), History()}, {1, "[9:5]gem*2 other [9:5]gem*3"})
    Test:SkipTime(60)
    Test:Wait()
    panel.A:PopupPromptMsg("gem", "Line", true)
    Test:Equal(Children(panel.A), 2)

    for n = 1, 20 do
        panel.B:PopupPromptMsg(n, "Line")
    end
    Test:Equal({Children(panel.B), History()}, {5, "5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"})
    panel.B:PopupPromptMsg("lost", "Nowhere")
    Test:ExpectWarning("SUIMessage/Nowhere")
end)

Test:Case("a toast that was only just shown is dropped", function()
    local toasts = Ui.Load('{"name": "Toasts", "components": {"VUIWarningMsg": {}}}').Toasts
    for _, case in ipairs({{1, "a", 1, "a"}, {2, "a", 4, "a"}, {2, "a", 0.5, "b", 1, "a"},
                           {3, "a", 1, "b", 1.5, "a"}}) do
        for i = 2, #case, 2 do
            toasts:PopupWarning(case[i])
            Test:WaitSeconds(case[i + 1] or 0.1)
        end
        Test:Equal(Children(toasts), case[1])
        Test:WaitSeconds(5.1)
        Test:Equal(Children(toasts), 0)
    end
end)
