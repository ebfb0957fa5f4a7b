local Ui = dofile("Support/Ui.lua")

local kBox = [[{"name": "Box", "position": [10.5, -10.5], "components": {"BoxCollider": {},
    "UIWidget": {"width": 80, "height": 40, "depth": 3, "autoResizeCollider": true}, "VUIWidget": {}}}]]
local kGroup = [[{"name": "Group", "components": {"VUIWidget": {}}}]]

Test:Case("the pointer reaches the script's callbacks in order", function()
    local box = Ui.Load(kBox).Box
    local heard = {}
    for _, key in ipairs({"onHover", "onPress", "onSelect", "onClick"}) do
        box[key] = function(...)
            heard[#heard + 1] = {key, ...}
        end
    end
    Ui.Click(box)
    Test:Equal({table.unpack(heard, 1, 5)},
        {{"onHover", true}, {"onPress", true}, {"onSelect", true}, {"onPress", false}, {"onClick"}})

    heard = {}
    box.onHover, box.onSelect = nil, 5
    Test:Equal(box.onSelect, nil)
    box.visible = false
    Test:Equal(heard, {{"onPress", false}})
end)

Test:Case("a failing callback is logged", function()
    local box = Ui.Load(kBox).Box
    box.onClick = function() error("clumsy", 0) end
    box.onSelect = function() error("choosy", 0) end
    Ui.Click(box)
    Test:ExpectWarning("choosyin VUIButton")
    Test:ExpectWarning("clumsy")
    box.onSelect = nil
end)

Test:Case("keys read what was written", function()
    local box = Ui.Load(kBox).Box
    Test:Equal({box.x, box.y, box.depth, box.piovt, box.pivot2}, {11, -10, 3, "Center", 4})
    Test:Near(box.wordPos, {x = 10.5, y = -10.5, z = 0})
    Test:Equal(box.panel_depth, box.parent.depth)
    for key, value in pairs({x = -3, width = 20, depth = 7, alpha = 0.5, name = "Crate",
        enableColleder = false}) do
        box[key] = value
        Test:Equal(box[key], value, key)
        Test:Equal(rawget(box, key), nil, key)
    end
    box.size = {width = 30, height = 50}
    Test:Equal(box.size, {width = 30, height = 50})
    box.color = {r = 1, g = 0, b = 0}
    Test:Equal(box.color, {r = 1, g = 0, b = 0, a = 0.5})
    box.pivot = "TopLeft"
    box.pivot = "Sideways"
    Test:Equal({box.pivot2, UIManager:GetPivot(box)}, {0, "TopLeft"})
    for _, case in ipairs({{2, 2, 2}, {{x = 2}, 2, 0}, {"big", 0, 0}}) do
        box.scale = case[1]
        Test:Near(Test:Inspect(box).localScale, {x = case[2], y = case[3], z = case[3]})
    end
    box.tag = "mine"
    Test:Equal({rawget(box, "tag"), box.position, box.SetParent}, {"mine"})
end)

Test:Case("__newindex called by a script gives writers that use the stack the value alone", function()
    local box = Ui.Load(kBox).Box
    local write = getmetatable(box).__newindex
    box.alpha = 0.5
    write(box, "color", {r = 0, g = 1, b = 0}, {a = 1})
    write(box, "size", {width = 12, height = 14}, "extra")
    Test:Equal({box.color, box.size}, {{r = 0, g = 1, b = 0, a = 0.5}, {width = 12, height = 14}})
    write(box, "size")
    Test:ExpectWarning("table excepted.")
    write(box, "name")
    Test:Equal({box.name, box.size, rawget(box, "size")}, {"", {width = 12, height = 14}})
end)

Test:Case("refused writes warn and store nothing", function()
    local box = Ui.Load(kBox).Box
    for key, warning in pairs({isHover = "ready only!", worldPos = "It's read only!",
        panel_depth = "readonly mathord", size = "table excepted.", color = "table excepted."}) do
        box[key] = 1
        Test:ExpectWarning(warning)
        Test:Equal(rawget(box, key), nil)
    end
end)

Test:Case("containers, and children without a widget", function()
    local panel = Ui.Load(kGroup .. ', {"name": "Plain", "children": [' .. kBox .. "]}")
    local group = panel.Group
    group.width, group.alpha, group.color = 5, 0, {r = 1}
    Test:Equal(group.size, {width = -1, height = -1})
    Test:Equal({group.alpha, group.color, group.pivot2, panel.Nobody, panel["Plain/Box"]}, {})
    Test:Equal(panel.Plain, nil)
    Test:ExpectWarning("not have VUIWidget script attach on. Plain")
    Test:Equal(panel.parent, nil)
    Test:ExpectWarning("VUIWidget Get Parent Failed")
end)

Test:Case("a container, and a template added to it, take the pointer", function()
    local group = Ui.Load('{"name": "Group", "components": {"VUIWidget": {}, "BoxCollider": {"size": [50, 50, 0]}}}').Group
    local child = UIManager:AddChildI(group, "prefab", Ui.Template(kBox))
    child.x = 200
    for _, widget in ipairs({group, child}) do
        local onClick, clicks = Test:Recorder()
        widget.onClick = onClick
        Ui.Click(widget)
        Test:Equal(#clicks, 1, widget.name)
    end
end)

Test:Case("a widget that has never been active works", function()
    local box = Ui.Load((kBox:gsub('"name"', '"active": false, "name"'))).Box
    Test:Equal({box.visible, box.width}, {false, 80})
end)

Test:Case("children are added, cloned and removed", function()
    local group = Ui.Load(kGroup).Group
    local path = Ui.Template('{"children": [' .. kBox .. "]}")
    local child = UIManager:AddChildI(group, "prefab", path)
    Test:Equal({child.name, child.Box.width, child.parent}, {path, 80, group})
    child.x = 40
    local clone = UIManager:CloneUI(child, "Twin")
    Test:Equal({group.Twin, clone.x, clone.Box.height}, {clone, 40, 40})

    Test:Equal(UIManager:AddChildI(group, "teapot", path), nil)
    Test:Equal(UIManager:AddChildI(group, "prefab", "Nowhere"), nil)
    Test:ExpectWarning("VUIWidget.AddChild Prefab Failed Name Nowhere/Nowhere")
    -- A child that cannot be bound is not left behind.
    Test:Equal(UIManager:AddChildI(group, "prefab2", path, "Bare"), nil)
    Test:ExpectWarning("VUIWidget")
    Test:Equal(group.childCount, 2)

    UIManager:RemoveChild(group, "Twin")
    Test:Equal({group.childCount, clone.name}, {1})
    UIManager:ClearChildren(group)
    Test:Equal(group.childCount, 0)
end)

Test:Case("a moved toolkit panel rises with its new root only", function()
    local old = Ui.Load('{"name": "Area", "components": {"UIPanel": {}, "VUIPanel": {}}}')
    local new = Ui.Open(Ui.PanelTemplate())
    local area = old.Area
    area.parent = new
    UIManager:ShowUI(old)
    Test:Equal(area.depth < new.depth, true)
    UIManager:ShowUI(new)
    Test:Equal(area.depth, new.depth + 1)
    new.parent = area
    Test:ExpectWarning("cannot be moved under")
    UIManager:HideUI(new, true)
end)

Test:Case("greying spares labels and alphas", function()
    local panel = Ui.Load(kBox .. [[, {"name": "Text", "components": {"UILabel": {}, "VUIWidget": {}}}]])
    panel.Box.alpha, panel.Box.visible = 0.5, false
    UIManager:FixedGray(panel)
    Test:Equal({panel.Box.color, panel.Text.color.r}, {{r = 0, g = 0, b = 0, a = 0.5}, 1})
    UIManager:ResetColor(panel)
    Test:Equal(panel.Box.color, {r = 1, g = 1, b = 1, a = 0.5})
end)

Test:Case("a collider is added on request, and a click then centres", function()
    local area = Ui.Load([[{"name": "Area", "components": {"VUIPanel": {}, "UIPanel": {"clipping": "SoftClip"}},
        "children": [{"name": "Item", "position": [90, 0], "components": {"UIWidget": {}, "VUIWidget": {}}}]}]]).Area
    UIManager:EnableBoxColider(area.Item, true)
    UIManager:AddComponent(area.Item, "CenterOnClick")
    Ui.Click(area.Item)
    Test:WaitSeconds(2)
    Test:Near(area.Item.wordPos.x, 0, 1)
    UIManager:AddComponent(area, "Teapot")
    Test:ExpectWarning("unhandled enum type in Lua_AddComponent type:Teapot")
end)
