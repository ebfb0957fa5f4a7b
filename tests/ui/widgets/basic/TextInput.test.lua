local Ui = dofile("Support/Ui.lua")

local function Field(class)
    local field = Ui.Load(([[{"name": "Field", "components": {"%s": {}, "UIInputField": {}},
        "children": [{"name": "Label", "components": {"VUILabel": {},
            "UILabel": {"font": "UI/Base/Font/DefaultFont", "width": 300}}}]}]])
        :format(class or "VUITextInput")).Field
    field.isSelected = true
    Test:Wait()
    return field
end

Test:Case("the filter keeps its matches, and the script hears the text before it", function()
    for _, class in ipairs({"VUITextInput", "VUITextInput_VESK"}) do
        local field = Field(class)
        local record, calls = Test:Recorder()
        field.onChange = record
        field.szRegex = "[0-9]"
        field.szRegex = "("
        Test:ExpectWarning("(")
        field.text = "1a2"
        Test:Type("b3")
        Test:Wait()
        Test:Equal({field.text, field.szRegex}, {"123", "[0-9]"})
        field.szRegex = ""
        field.text = "free"
        Test:Equal({field.text, field.szRegex}, {"free"})
        Test:Equal(calls, {{"1a2"}, {"12b3"}, {"free"}})
    end
end)

Test:Case("a password is masked, and Return and the arrows reach their functions", function()
    local field = Field()
    local record, calls = Test:Recorder()
    field.text = "abc"
    field.inputType = "password"
    Test:Equal(field.Label.text, "abc")
    field.inputType = "Password"
    Test:Equal(field.Label.text, "***")
    field.onSubmit = record
    field.OnUPArrow = function() record("up") end
    field.OnDownArrow = function() record("down") end
    for _, key in ipairs({"Up", "Down", "Return"}) do
        Test:Press(key)
    end
    Test:Equal(calls, {{"up"}, {"down"}, {"abc"}})
    field.OnUPArrow = nil
    Test:ExpectError("OnUPArrow is not function")
    Test:Equal(field.onUpArrow, nil)
end)

Test:Case("the name check counts UTF-16 units", function()
    local field = Field()
    for text, verdict in pairs({
        [""] = {true, 0}, ["Az09\u{9fbb}\u{aba0}"] = {true, 6}, ["a b"] = {false, 3},
        ["\u{9fbc}"] = {false, 1}, ["\u{aba1}"] = {false, 1}, ["\u{1f600}"] = {false, 2},
    }) do
        local record, calls = Test:Recorder()
        field.CheckStringInfo = {str = text, fun = record}
        Test:Equal(calls, {verdict}, text)
    end
    field.CheckStringInfo = {str = "a"}
    Test:ExpectWarning("needs a function")
end)

Test:Case("the account name is stored unescaped, and restored by a read", function()
    Field().savePlayerPrefs = "Ann & Bo"
    Test:Equal(Test:Preference("account"), "Ann & Bo")
    local field = Field()
    Test:Equal(field.setPlayerPrefs, nil)
    Test:Equal(field.text, "Ann & Bo")
end)
