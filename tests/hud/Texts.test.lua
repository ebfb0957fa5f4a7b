local Ui = dofile("Support/Ui.lua")

local function Write(path, json)
    Test:Write("BuiltIn/UI/" .. path .. ".json", json)
end

local kFont = '"font": "UI/Base/Font/DefaultFont", "overflow": "ResizeFreely"'
local kItem = "Base/item_power_new"

Write("Base/lbl_wishvalue", '{"components": {"UILabel": {}, "AlphaTween": {"delay": 0.2, "duration": 0.3}}}')
Write("Base/lbl_anima", '{"components": {"UILabel": {}}}')
Write(kItem, ([[{"children": [
    {"name": "lbl_power", "components": {"UILabel": {%s, "pivot": "Left"}, "VUIPowerNumLabel": {}}},
    {"name": "lbl_powerLight", "components": {"UILabel": {}}},
    {"name": "lbl_add", "components": {"UILabel": {%s}, "PositionTween": {"enabled": false, "duration": 0.5},
        "UIAnchor": {"container": "../lbl_power", "side": "Right"}}}]}]]):format(kFont, kFont))

local function Load()
    return Ui.Load('{"name": "Texts", "components": {"UIWidget": {"depth": 7}, "VUIEffectUIText": {}}}').Texts
end

local function Count(texts)
    return #Test:Inspect(texts).children - 1 -- the power item
end

local function Text(name)
    return Test:Field(name, "UILabel", "text")
end

local function Shows(name)
    return Test:Inspect(name).activeInTree
end

Test:Case("a wish text lives as long as its tween", function()
    local texts = Load()
    texts:UIEaseWishValue("Luck")
    texts:ClearWishValue()
    Test:Equal({Text("wishLabel"), Test:Field("wishLabel", "UILabel", "depth")}, {"Luck", 12})
    Test:WaitSeconds(0.48)
    Test:Equal(Count(texts), 1)
    Test:WaitSeconds(0.14)
    Test:Equal(Count(texts), 0)
end)

Test:Case("at most 31 anima texts wait, and one without tweens ends even while time stands", function()
    local texts = Load()
    for amount = -1, 40 do
        texts:UIEaseAnimaValue(amount)
    end
    Test:Equal(Count(texts), 31)
    local begun = Test:Time()
    Test:WaitUntil(function() return Text("lblanima") == "A+1" end)
    Test:Near(Test:Time() - begun, 0.26, 0.01)
    Test:SetTimeScale(0)
    Test:Wait(5)
    Test:Equal(Count(texts), 30)
    Test:SetTimeScale(1)
end)

Test:Case("power rolls up, shows its change beside it, and hides", function()
    local texts = Load()
    assert(not Shows("lbl_power"))
    texts:ShowPowerItem(10)
    texts:UIEaseChangePower2(10, 25)
    Test:WaitSeconds(0.3)
    assert(Text("lbl_power") ~= "25" and not Shows("lbl_add"))
    Test:Equal({Text("lbl_powerLight"), Test:Field("lbl_powerLight", "UILabel", "color").a}, {"25", 0})
    Test:WaitUntil(function() return Shows("lbl_add") end)
    Test:Equal({Text("lbl_power"), Text("lbl_add")}, {"25", "+15"})
    local width = Test:Field("lbl_power", "UILabel", "width")
    Test:Near(Test:Field("lbl_add", "PositionTween", "from"), {x = width, y = -28, z = 0})
    Test:WaitSeconds(0.6)
    assert(not Shows("lbl_power"))

    texts:UIEaseChangePower2(25, 20, -12345678)
    Test:Equal({Text("lbl_power"), Text("lbl_add")}, {"20", "-1.234568E+07"})
end)

Test:Case("the odometer rolls only in an item that its own call made", function()
    local cells = ('{"components": {"UIWidget": {}}},'):rep(10):sub(1, -2)
    Write("Digit", ([[{"components": {"OdometerDigit": {"centerer": "Wheel", "zero": "Wheel"}},
        "children": [{"name": "Wheel", "components": {"UICenterOnChild": {}}, "children": [%s]}]}]]):format(cells))
    Write("item_power/item_power", [[{"children": [{"name": "lbl_add", "components": {"UILabel": {}}},
        {"name": "circle_num", "components": {"Odometer": {}},
         "children": [{"name": "DigitGrid", "components": {"UIGrid": {}}}]}]}]])
    local texts = Load()
    texts:UIEaseChangePower(100, 20)
    Test:WaitSeconds(1)
    assert(Shows("lbl_power") and not Shows("lbl_add"))

    UIManager:ClearChildren(texts)
    texts:UIEaseChangePower(100, 20)
    Test:WaitUntil(function() return Shows("lbl_add") end)
    Test:Equal({Text("lbl_add"), Test:Inspect("lbl_add").localPosition.x}, {"+20", 3 * 22 + 32})
    Test:WaitSeconds(1.9)
    assert(Shows("lbl_add"))
    Test:WaitSeconds(0.2)
    assert(not Shows("lbl_add"))
end)
