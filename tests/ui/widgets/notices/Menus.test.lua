local Ui = dofile("Support/Ui.lua")

Ui.Start()
Test:Spawn('{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}}')

local function Hover(x, y)
    Test:MovePointer(x, y)
    Test:Wait(2)
end

-- Its rows are at the heights 486, 466 and 446.
local function OpenMenu(y)
    local popup, onChange, choices = UIManager:CreateRight(), Test:Recorder()
    popup.onChange = onChange
    local list = popup:AddRightList()
    list:AddItem("Trade")
    list:AddItem("Duel")
    list:AddItem("More")
    list:SetDisableItem("Duel")
    list:AddSubList("More"):AddItem("Follow")
    Hover(600, y or 500)
    popup:OnRightShow()
    Test:Wait(2)
    return list, choices
end

Test:Case("an item is chosen, a grey one is not, and a sub-list's choice reaches the popup", function()
    for _, case in ipairs({{{600, 486}, {{"Trade"}}}, {{600, 466}, {}}, {{700, 438}, {{"Follow"}}}}) do
        local list, choices = OpenMenu()
        Test:Equal(list.size, {width = 100, height = 68})
        Hover(600, 446)
        Test:Click(table.unpack(case[1]))
        Test:Wait()
        Test:Equal({choices, Test:Inspect("RightList")}, {case[2]})
    end
end)

Test:Case("a press on an item with a sub-list flips that, and keeps the menu", function()
    local list, choices = OpenMenu()
    Hover(600, 446)
    Test:Click(600, 446)
    Test:Click(600, 446)
    list:AddSubList("More")
    Test:ExpectWarning("already")
    Test:Click(700, 438)
    Test:Equal(choices, {{"Follow"}})
end)

Test:Case("a finger opens a sub-list and chooses in it", function()
    local _, choices = OpenMenu()
    Hover(100, 100)
    for _, point in ipairs({{600, 446}, {700, 438}}) do
        for _, down in ipairs({true, false}) do
            Test:Touch(0, point[1], point[2], down)
            Test:Wait(2)
        end
    end
    Test:Equal(choices, {{"Follow"}})
end)

Test:Case("a choice may close the popup, or open the next menu in it", function()
    local popup = UIManager:CreateRight()
    OpenMenu()
    popup.onChange = function()
        popup:AddRightList():AddItem("Really?")
        popup:OnRightShow()
    end
    Test:Click(600, 486)
    Test:Wait(2)
    Test:Equal(Test:Field("RightList/Label", "UILabel", "text"), "Really?")

    popup.onChange = function() Test:Destroy(popup) end
    Test:Click(600, 472)
    Test:Wait(2)
    Test:Equal(Test:Inspect("RightList"), nil)
end)

Test:Case("keys move the highlight without choosing, and a low menu opens upwards", function()
    local list, choices = OpenMenu(100)
    Test:Equal(list.y, 68)
    local top = Test:Inspect("RightList/Sprite").localPosition.y
    for _, step in ipairs({{"Up", 0}, {"Down", 20}, {"Down", 40}, {"Down", 40}, {"Up", 20}}) do
        Test:Press(step[1])
        Test:Equal(top - Test:Inspect("RightList/Sprite").localPosition.y, step[2])
    end
    Test:Press("Escape")
    Test:Wait()
    Test:Equal({choices, Test:Inspect("RightList")}, {{}})
end)

Test:Case("a list without its highlight sprite can be built later", function()
    local popup = UIManager:CreateRight()
    popup:OnRightShow()
    Test:ExpectWarning("RightList is null")
    local list = popup:AddRightList()
    list:AddItem("Trade")
    list:SetBkSprite("renwu_di_2", "none")
    popup:OnRightShow()
    Test:ExpectError("Can't find Sprite:none")
    list:SetBkSprite("renwu_di_2", "tsd_39_gnq")
    popup:OnTopLeftShow()
    Test:Equal(list.height, 28)
    popup:OnRightHide()
end)

Test:Case("a translated grey item cannot be chosen either", function()
    Test:Write("BuiltIn/Localization/Default.json", '{"duel": "Challenge"}')
    local list = Ui.Load([[{"name": "List", "components": {"UISprite": {}, "VUIRightList": {
        "atlas": "UI/Base/Atlas/UITongYongX", "highlightSprite": "tsd_39_gnq",
        "isLocalized": true, "items": ["duel"], "disItems": ["duel"]}}}]]).List
    Test:Send(list, "OnRightShow")
    Test:Equal(Test:Field("List/Label", "UILabel", "text"), "Challenge")
    Test:Equal(Test:Inspect("List/Label").components.BoxCollider, false)
end)

Test:Case("a list that nobody listens to sends its choice to its receiver", function()
    local panel = Ui.Load([[{"name": "Echo", "components": {"UILabel": {}, "VUIRightList": {
            "eventReceiver": "../Gone", "functionName": "Close"}}},
        {"name": "Gone", "components": {"VUIRightList": {}}}]])
    Test:Send(panel.Echo, "SetValue", "Trade")
    Test:Wait()
    Test:Equal({Test:Field("Echo", "VUIRightList", "selectedItem"), Test:Inspect("Gone")}, {"Trade"})
end)

Test:Case("the one-line tooltip shows a script's text until an empty one", function()
    local panel = Ui.Load([[{"name": "Tips", "components": {"VUIRoleTipsContral": {}}},
        {"name": "Note", "components": {"UILabel": {}, "VUILabel": {}, "UITooltip": {"label": "."}}}]])
    panel.Tips:ShowTips("A sword")
    Test:WaitSeconds(0.5)
    Test:Equal({panel.Note.text, panel.Note.alpha}, {"A sword", 1})
    panel.Tips:ShowTips("")
    Test:WaitSeconds(0.5)
    Test:Equal(panel.Note.alpha, 0)
end)

local layout

local function Fill(given)
    layout = given
    layout:SetBackground("Base/Atlas/UITongYongX", "renwu_di_2")
    layout.bg.size = {width = 200, height = 100}
end

Test:Case("a tip waits, follows the mouse and stays on a screen of any size", function()
    local tips = UIManager:CreateTips()
    tips:Show(Fill)
    Test:WaitSeconds(0.7)
    Test:Equal(layout, nil)
    Test:WaitSeconds(0.2)
    for _, scale in ipairs({2, 1}) do
        Game:SetResolution(1280 * scale, 720 * scale, false)
        for _, case in ipairs({{700, 500, 80, 120}, {1200, 500, 380, 120}, {1279, 719, 440, 339},
                               {0, 0, -619, -259}, {1279, 0, 440, -259}, {0, 719, -619, 339}}) do
            Hover(case[1] * scale, case[2] * scale)
            Test:Equal({layout.x, layout.y}, {case[3], case[4]})
        end
    end
    tips.bUpdateLayout = false
    Hover(0, 719)
    Hover(700, 500)
    Test:Equal(layout.y, 339)
    UIManager:DestroyTips(tips)
    Test:Wait(3)
    Test:Equal(Test:Inspect("tips"), nil)
end)

Test:Case("a context menu is filled once, and keeps clear of its anchor at the edge", function()
    local anchor = Ui.Load('{"name": "Box", "components": {"UIWidget": {}, "VUIWidget": {}}}').Box
    local menu, record, calls = UIManager:CreateContextMenu(), Test:Recorder()
    local function Create(given, data, depth)
        record(data, depth)
        Fill(given)
    end
    Hover(1100, 50)
    menu:Show(Create, "data", anchor, 3)
    Test:Equal({layout.x, layout.y}, {210, -210})
    Hover(640, 360)
    menu:Show(Create)
    Test:Equal({layout.x, layout.y, calls}, {0, 0, {{"data", 3}}})
    menu:Show("no function")
    Test:ExpectWarning("not find the show function")
    UIManager:DestroyContextMenu(menu)
    Test:Wait(3)
    Test:Equal(Test:Inspect("contextmenu"), nil)
end)

Test:Case("padding set before the menu shows makes its rows taller, and each takes its own press", function()
    local popup, onChange, choices = UIManager:CreateRight(), Test:Recorder()
    popup.onChange = onChange
    local list = popup:AddRightList()
    list:SetLbSize(18)
    list:SetPadding(8, 42)
    list:AddItem("Trade")
    list:AddItem("Duel")
    Hover(600, 500)
    popup:OnRightShow()
    Test:Wait(2)
    -- Each row is the font and the padding tall, and the list one padding more. The press falls on
    -- the second row, well above its text.
    Test:Equal(list.size.height, 42 + 2 * 60)
    Test:Click(600, 500 - 42 - 60 - 18 / 2 + 25)
    Test:Equal(choices, {{"Duel"}})
end)
