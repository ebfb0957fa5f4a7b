local Ui = dofile("Support/Ui.lua")

local function Label()
    return Ui.Load([[{"name": "Label", "components": {"VUILabel": {}, "BoxCollider": {},
        "UILabel": {"overflow": "ResizeFreely", "autoResizeCollider": true}}}]]).Label
end

Test:Case("the first text brings the default font, and bad writes change nothing", function()
    local label = Label()
    label.text = "Hello"
    local width = label.printedSize.x
    assert(width > 20)
    label.font = "Nowhere"
    Test:ExpectWarning("Load Font Failed At Path Nowhere")
    label.fontStyle = 99
    label.applyGradient = 1
    label.effectColor = {r = 1}
    label.effectColor = "red"
    label.effectDistance = 3
    Test:ExpectWarning("VUILabel set size attribute parm table excepted.")
    Test:Equal({label.printedSize.x, label.fontStyle, label.applyGradient}, {width, 0, false})
    Test:Equal(label.effectColor, {r = 1, g = 0, b = 0, a = 0})
    Test:Equal(label.font, nil)
    Test:ExpectWarning("write only")
end)

Test:Case("a click on a link calls the link function after the click function", function()
    local label = Label()
    local record, calls = Test:Recorder()
    label.text = "[url=inn]to the inn[/url] or stay here"
    label.onClick = function() record("click") end
    label.onClickURL = record
    Test:Wait()
    Test:Click(640 - label.width / 2 + 10, 360)
    Test:Click(640 + label.width / 2 - 10, 360)
    Test:Equal(calls, {{"click"}, {"inn"}, {"click"}})
end)

Test:Case("a number rolls in whole steps and ends exactly", function()
    local label = Label()
    for _, case in ipairs({
        {"", 123456789, "123456789"}, {"12", 7, "7"}, {"1", 2.2, "3"}, {"5", -0.5, "0"},
        {"0", 1e15, "1E+15"},
    }) do
        label.text = case[1]
        UIManager:LabelChangeNum(label, case[2])
        Test:Wait(2)
        assert(label.text:match("^%d+$") and (label.text ~= case[3] or case[2] == 2.2), label.text)
        Test:WaitSeconds(0.6)
        Test:Equal(label.text, case[3])
    end
    label.text = "many"
    UIManager:LabelChangeNum(label, 5)
    Test:ExpectWarning("not a number")
    Test:Wait(2)
    Test:Equal(label.text, "many")
end)

Test:Case("a label without a toolkit label stays usable", function()
    local bare = Ui.Load('{"name": "Bare", "components": {"VUILabel": {}}}').Bare
    Test:ExpectWarning("no UILabel")
    Test:ExpectWarning("no UILabel")
    bare.text = "lost"
    bare.fontSize = 20
    Test:ExpectWarning("FondSize obj is  nullBare")
    Test:Equal(bare.text, "")
end)
