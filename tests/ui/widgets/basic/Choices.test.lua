local Ui = dofile("Support/Ui.lua")

local kBox = '"UIWidget": {"width": 200, "autoResizeCollider": true}, "BoxCollider": {}'

Test:Case("a toggle reports clicks, and hides its mark when disabled", function()
    local panel = Ui.Load(([[
        {"name": "A", "components": {%s, "UIToggle": {"activeSprite": "Mark", "instantTween": true},
            "VUIToggle": {}}, "children": [{"name": "Mark", "components": {"UIWidget": {}, "VUIWidget": {}}}]},
        {"name": "B", "components": {"UIToggle": {"group": 3}, "VUIToggleSet": {}}},
        {"name": "Bare", "components": {"VUIToggle": {}}}]]):format(kBox))
    local toggle = panel.A
    local onChange, changes = Test:Recorder()
    toggle.onValueChange = onChange
    Ui.Click(toggle)
    toggle.enabledToggle = false
    Test:Equal({toggle.checkValue, toggle.enabledToggle, toggle.Mark.alpha}, {true, false, 0})
    toggle.enabledToggle, toggle.groupId = true, 3
    panel.B:SetToggleOnCkick()
    toggle.onValueChange = 5
    toggle.checkValue = true
    Test:Equal(changes, {{true}, {false}})
    Test:Equal({toggle.onValueChange, panel.Bare.checkValue, panel.Bare.DoClick}, {})
end)

Test:Case("a slider snaps to its steps, and survives a failing callback", function()
    local slider = Ui.Load(([[{"name": "S", "components": {%s, "UISlider": {"foreground": "Fill"},
        "VUISlider": {}}, "children": [{"name": "Fill", "components": {"UIWidget": {"width": 200}}}]}]])
        :format(kBox)).S
    local onChange, changes = Test:Recorder()
    slider.step = 5
    slider:AddOnChangeEvent(onChange)
    Ui.Click(slider)
    Test:Equal({slider.value, changes}, {0.5, {{}}})
    slider.onChange = function() error("stuck") end
    slider:SetSliderValue(0.2)
    Test:ExpectWarning("stuck")
    Test:Equal(slider:GetSliderValue(), 0.25)
end)

Test:Case("drop-down lists edit their options and report the choice", function()
    local panel = Ui.Load([[
        {"name": "mcline", "components": {"UIPopupList": {"items": ["a", "b", "a"]}, "VUIPopUpList2": {}}},
        {"name": "Line", "components": {"PopupLine": {}}},
        {"name": "Plain", "components": {"UIPopupList": {"items": ["x"]}, "VUIPopupList": {}}},
        {"name": "Titled", "components": {"UIPopupList": {"items": ["x"]}, "BoxCollider": {"size": [50, 50, 1]},
            "UILabel": {}, "Popup": {"Titlelabel": "."}}}]])
    local list, titled = panel.mcline, panel.Titled
    local onChange, changes = Test:Recorder()
    list.onSelectedChanged, titled.OnSelectChange = onChange, onChange
    list:AddOption("b")
    Test:ExpectInfo("Optionbis already exist")
    list:DeleteOption("z")
    Test:ExpectInfo("Optionznot exist")
    list:AddOption("c")
    list:DeleteOption("a")
    for _, kept in ipairs({"a", "c"}) do
        list:AddOption(kept)
        Test:ExpectInfo("Option" .. kept .. "is already exist")
    end
    Test:Equal(panel.Line:GetPVPL(), nil)
    list.selected = "c"
    Test:Equal({panel.Line:GetPVPL(), panel.Plain:GetCurValue()}, {"c", "x"})

    titled:RemoveAll()
    titled:AddItem("y")
    titled:SetValue("Title")
    Ui.Click(titled)
    Test:Press("Return")
    Test:Equal(titled:GetValue(), "Title")
    Test:Equal(changes, {{"c"}, {"y"}})
end)

Test:Case("a toggle that has yet to start can be given its first state", function()
    local page = Ui.Load([[{"name": "Page", "active": false, "components": {"VUIWidget": {}}, "children": [
        {"name": "T", "components": {"UIToggle": {"activeSprite": "Mark"}, "VUIToggleSet": {}},
         "children": [{"name": "Mark", "components": {"UIWidget": {}, "VUIWidget": {}}}]},
        {"name": "Bare", "components": {"VUIToggleSet": {}}}]}]]).Page
    page.T:SetToggleStart(true)
    page.active = true
    Test:WaitSeconds(0.3)
    Test:Equal(page.T.Mark.alpha, 1)
    page.Bare:SetToggleStart(true)
    Test:ExpectWarning("no UIToggle")
end)
