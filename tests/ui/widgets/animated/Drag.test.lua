-- needs: art
local Ui = dofile("Support/Ui.lua")

local kIcon = "UIRoot/_TemporaryPanel"

local function Slots()
    local slot = [[{"name": "%s", "position": [%d, 0], "children": [{"name": "Icons"}], "components":
        {"UIWidget": {"autoResizeCollider": true}, "BoxCollider": {}, "VUIDragSlot": {}}}]]
    local panel = Ui.Load(slot:format("A", -200) .. "," .. slot:format("B", 200))
    local heard = {}
    for _, each in ipairs({panel.A, panel.B}) do
        for _, event in ipairs({"OnDragBeg", "OnDragDrop", "OnDragEnd"}) do
            each[event] = function(self, other)
                table.insert(heard, event .. self.name .. (other and other.name or ""))
            end
        end
    end
    panel.A.dwItemID = 7
    return panel, heard
end

local function MoveTo(x, y)
    Test:MovePointer(x, y)
    Test:Wait(2)
end

local function Hold(widget)
    local x, y = Test:ToScreen(widget)
    MoveTo(x, y)
    Test:Button(0, true)
    Test:Wait()
    return x, y
end

local function LetGo()
    Test:Button(0, false)
    Test:Wait(2)
end

Test:Case("the icon follows the pointer at any scale, to a slot or to nothing", function()
    for _, height in ipairs({1080, 720}) do
        Ui.Start()
        UIManager:UIRootSetting(1, height * 16 // 9, height)
        local panel, heard = Slots()
        local x, y = Hold(panel.A)
        MoveTo(x + 20, y + 20)
        MoveTo(x + 60, y + 150)
        Test:Near({Test:ToScreen(kIcon)}, {x + 60, y + 150}, 0.5)
        assert(Test:Object(kIcon):GetSlot() == panel.A)
        LetGo()
        Test:Equal(Test:Inspect(kIcon), nil)

        Hold(panel.A)
        MoveTo(Test:ToScreen(panel.B))
        LetGo()
        Test:Equal(Test:Inspect(kIcon), nil)
        Test:Equal(heard, {"OnDragBegA", "OnDragEndA", "OnDragBegA", "OnDragDropBA"})
    end
end)

Test:Case("an empty slot floats nothing, and a panel that closes takes its icon along", function()
    local panel, heard = Slots()
    local x, y = Hold(panel.B)
    MoveTo(x, y + 150)
    Test:Equal({heard, Test:Inspect(kIcon)}, {{}})
    LetGo()

    Hold(panel.A)
    MoveTo(x, y + 150)
    Ui.Load("")
    Test:Wait()
    Test:Equal({heard, Test:Inspect(kIcon)}, {{"OnDragBegA"}})
    LetGo()
end)

Test:Case("a finger drags to a slot and to nothing", function()
    local panel, heard = Slots()
    local x, y = Test:ToScreen(panel.A)
    for _, goal in ipairs({{Test:ToScreen(panel.B)}, {x, y + 200}}) do
        for _, step in ipairs({{x, y, true}, {x + 45, y, true}, {goal[1], goal[2], true}, {goal[1], goal[2], false}}) do
            Test:Touch(0, table.unpack(step))
            Test:Wait(2)
        end
        Test:Equal(Test:Inspect(kIcon), nil)
    end
    Test:Equal(heard, {"OnDragBegA", "OnDragDropBA", "OnDragBegA", "OnDragEndA"})
end)

Test:Case("a detached icon outlives its slot", function()
    local panel, heard = Slots()
    local x, y = Hold(panel.A)
    MoveTo(x, y + 150)
    Test:Send(kIcon, "Detach")
    Ui.Load("")
    LetGo()
    Test:Equal({heard, Test:Object(kIcon):GetSlot()}, {{"OnDragBegA"}})
    Test:Destroy(kIcon)
end)

Test:Case("a slot reports swipes and the mouse button", function()
    local slot = Slots().B
    local record, calls = Test:Recorder()
    slot.onPress = record
    local x, y = Test:ToScreen(slot)
    for _, swipe in ipairs({{60, 20, 1}, {-60, -60, 1}, {30, -40, 0}, {-60, 0, 2}, {0, 60, 3}, {9, -60, 4}}) do
        Test:Drag(x, y, x + swipe[1], y + swipe[2], 2)
        Test:Equal(table.remove(calls), {swipe[3]})
    end
    slot.onPress, slot.onClick = nil, record
    Ui.Click(slot, 1)
    Test:Equal(calls, {{1}})
end)

Test:Case("a drag distance reports each crossing once", function()
    local pad = Ui.Load([[{"name": "Pad", "components": {"UIWidget": {"autoResizeCollider": true},
        "BoxCollider": {}, "VUIDragDistance": {"dragx": 100, "dragy": 50}}}]]).Pad
    local record, calls = Test:Recorder()
    pad.onDragDistance = record
    local x, y = Hold(pad)
    MoveTo(x + 120, y)
    MoveTo(x + 130, y - 60)
    MoveTo(x + 80, y - 60)
    LetGo()
    Test:Equal(calls, {{1, true}, {4, true}, {1, false}})
end)

Test:Case("a drag item carries one value, and lets it go", function()
    Slots()
    local before = _GetRegistryCount()
    local item = UIManager:CreateDragItem("Art/Atlas", "IconGem")
    item:SetData(false)
    Test:Equal({item:GetData()}, {false})
    item:SetData(nil)
    Test:Equal(select("#", item:GetData()), 0)
    item:SetData({})
    UIManager:DestroyDragItem(item)
    Test:Wait()
    Test:Equal(_GetRegistryCount(), before)
end)
