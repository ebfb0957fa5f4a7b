-- Panels for tests, written as JSON in the test itself. See docs/testing.md.

local Ui = {}

local written = 0
local current

-- Makes the interface, with a default state "Test".
function Ui.Start()
    UIManager:Init()
    if UIManager:TopState() == "UIRoot" then
        UIManager:PushState("Test")
        UIManager:MakeDefault()
    end
end

-- Writes an object's record as a template, and gives its name for the manager's functions.
function Ui.Template(json)
    written = written + 1
    local name = "Panel" .. written
    Test:Write("BuiltIn/UI/" .. name .. "/" .. name .. ".json", json)
    return name
end

-- A panel template: the records of its children with commas between, and the root's widget.
function Ui.PanelTemplate(children, root)
    return Ui.Template(('{"components": {"UIPanel": {}, %s}, "children": [%s]}')
        :format(root or '"VUIRoot": {}', children or ""))
end

-- Loads and shows a panel beside those that are open, and gives its table.
function Ui.Open(name)
    Ui.Start()
    local panel
    UIManager:Load(name, nil, function(loaded) panel = loaded end, function() end, true)
    UIManager:ShowUI(assert(panel, "the panel did not load"))
    return panel
end

-- Replaces the panel of the last call with a new one, which has had its first frame.
function Ui.Load(children, root)
    UIManager:HideUI(current, true)
    current = Ui.Open(Ui.PanelTemplate(children, root))
    Test:Wait()
    return current
end

function Ui.Click(widget, button)
    Test:ClickOn(widget, button)
end

return Ui
