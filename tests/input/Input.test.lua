local Ui = dofile("Support/Ui.lua")

local kPlate = [[{"name": "Plate", "components": {"VUITextInput": {}, "UIInputField": {},
    "UIWidget": {"width": 200, "height": 100, "autoResizeCollider": true}, "BoxCollider": {}}}]]

local function PressTogether(...)
    for _, down in ipairs({true, false}) do
        for _, key in ipairs({...}) do
            Test:Key(key, down)
        end
        Test:Wait()
    end
end

Test:Case("buttons come in their order, presses first, and say whether they hit a widget", function()
    Ui.Load(kPlate)
    local record, calls = Test:Recorder()
    Input:OnMouseDown(function(...) record("down", ...) end)
    Input:OnMouseUp(function(...) record("up", ...) end)
    Input:OnMouseDown(nil)
    Test:MovePointer(10.9, 20.9)
    Test:Button(2, true)
    Test:Button(2, false)
    Test:Button(1, true)
    Test:Button(1, false)
    Test:Wait()
    Test:Equal({Input:GetMousePos()}, {10, 20})
    Test:Click(640, 360)
    Test:Equal(calls, {
        {"down", 1, false}, {"down", 2, false}, {"up", 1, false}, {"up", 2, false},
        {"down", 0, true}, {"up", 0, true},
    })
    Test:Near(Input:LastMouseOperTime(), Test:Time() * 1000, 25)
end)

Test:Case("only some keys are passed on, and none while a field has the focus", function()
    local panel = Ui.Load(kPlate)
    local record, calls = Test:Recorder()
    Input:OnKeyDown(function(code) record(code, Input:GetState()) end)
    Input:OnKeyUp(record)
    PressTogether("A", "1", "Space", "Escape", "F1", "Up", "LeftShift", "RightAlt")
    PressTogether("Z")
    panel.Plate.isSelected = true
    PressTogether("B")
    PressTogether("Escape")
    PressTogether("C")
    Test:Equal(calls, {{27, 2}, {32, 2}, {49, 2}, {97, 2}, {122, 0}, {99, 0}})
end)

Test:Case("the pointer is given in interface units", function()
    Ui.Start()
    Test:MovePointer(740, 160)
    Test:Wait()
    local position = Input:GetMousePosition()
    Test:Near({position.x, position.y}, {100, -200}, 0.01)
    Test:Equal(Input:GetMousePosition(1), {x = 0, y = 0, z = 0})
    Test:Equal(Input:GetMousePosition(2), {x = 0, y = 0, z = 0})
    local camera = Test:Spawn('{"tag": "MainCamera", "components": {"Camera": {}}}')
    Test:Near({Input:SetUIPosition(1, 2, 3)}, {641, 362, 3})
    Test:Destroy(camera)
end)

Test:Case("a touch table shows a position of the list, whichever finger is there", function()
    Test:Equal(Input:GetTouch(0), nil)
    Test:Equal(Input:GetTouchCount(), 0)
    local first, second = Input:GetTouch(0), Input:GetTouch(1)
    Test:Equal({Input:GetTouch(5), Input:GetTouch(-1)}, {})
    Test:Touch(3, 10, 10, true)
    Test:Touch(4, 100, 100, true)
    Test:Wait()
    Test:Touch(4, 110, 120, true)
    Test:Wait()
    Test:Equal({second.DeltaPosition()}, {10, 20})
    Test:Equal({second:RawPosition()}, {100, 100})
    Test:Equal({second:Phase(), Input:GetTouchPhase(0), Input:GetTouchPhase(2)}, {1, 2, -1})
    Test:Touch(3, 10, 10, false)
    Test:Wait(2)
    Test:Equal({first:FingerId(), first:Position()}, {4, 110, 120})
    Test:Equal(second:Phase(), nil)
    Test:ExpectWarning("no touch 1")
    Test:Touch(4, 110, 120, false)
    Test:Wait(2)
end)

Test:Case("the touch functions divide the frames between the world and the interface", function()
    Ui.Load(kPlate)
    local inWorld, onInterface = 0, 0
    function Input.UpdateMultyTouch()
        inWorld = inWorld + 1
        error("nobody hears of this")
    end
    function Input.UpdateUIMultyTouch() onInterface = onInterface + 1 end
    Input:EnableMultyTouch(true)
    Test:Wait(3)
    Test:Touch(0, 640, 360, true)
    Test:Wait()
    Test:Touch(1, 650, 360, true)
    Test:Wait(2)
    Test:Equal({inWorld, onInterface}, {3, 2})
    Input:EnableMultyTouch(false)
    Test:Touch(0, 640, 360, false)
    Test:Touch(1, 650, 360, false)
    Test:Wait(2)
end)

Test:Case("a touch that came down on a widget is on the interface until its lift, wherever it goes", function()
    Ui.Load(kPlate)
    Test:Touch(0, 640, 360, true)
    Test:Touch(1, 100, 100, true)
    Test:Wait()
    Test:Equal({Input:IsTouchOnUI(0), Input:IsTouchOnUI(1), Input:IsTouchOnUI(2), Input:IsTouchOnUI(-1)},
               {true, false, false, false})
    Test:Touch(0, 100, 600, true)
    Test:Touch(1, 640, 360, true)
    Test:Wait()
    Test:Equal({Input:IsTouchOnUI(0), Input:IsTouchOnUI(1)}, {true, false})
    Test:Touch(0, 100, 600, false)
    Test:Touch(1, 640, 360, false)
    Test:Wait()
    Test:Equal({Input:GetTouchCount(), Input:IsTouchOnUI(0), Input:IsTouchOnUI(1)}, {2, true, false})
    Test:Wait()
    -- The left button is a touch too.
    Test:MovePointer(640, 360)
    Test:Button(0, true)
    Test:Wait()
    Test:Equal({Input:GetTouchCount(), Input:IsTouchOnUI(0)}, {1, true})
    Test:Button(0, false)
    Test:Wait(2)
end)

Test:Case("a finger held on a button clicks it, unless its hover showed a note", function()
    local kButton = [[{"name": "%s", "position": [%d, 0], "components": {"VUIWidget": {},
        "UIWidget": {"width": 200, "height": 100, "autoResizeCollider": true}, "BoxCollider": {}}}]]
    local panel = Ui.Load(kButton:format("Plain", -200) .. "," .. kButton:format("Noted", 200))
    local clicks = {}
    for _, name in ipairs({"Plain", "Noted"}) do
        panel[name].onClick = function() clicks[#clicks + 1] = {name, Input:IsHolding()} end
    end
    panel.Noted.onHover = function(isOver)
        if isOver and Input:IsHolding() then
            Input:TakeHold()
        end
    end
    for _, case in ipairs({{440, 0.8}, {840, 0.8}, {440, 0.02}}) do
        local x, seconds = table.unpack(case)
        Test:Touch(0, x, 360, true)
        Test:WaitSeconds(seconds)
        Test:Touch(0, x, 360, false)
        Test:Wait()
    end
    Test:Equal({clicks, Input:IsHolding()}, {{{"Plain", true}, {"Plain", false}}, false})
end)

-- Two millimetres, on a screen of unknown density taken for a phone's: 21 pixels at this height.
Test:Case("a press is a tap until it strays from where it came down", function()
    Ui.Start()
    local touch = Input:GetTouch(0)
    for _, case in ipairs({{15, true}, {30, false}}) do
        local travel, isTap = table.unpack(case)
        Test:Touch(0, 100, 100, true)
        Test:Wait()
        Test:Touch(0, 100 + travel, 100, true)
        Test:Wait()
        Test:Touch(0, 100, 100, true)
        Test:Wait()
        Test:Equal({touch:IsTap(), Input:IsTap(0)}, {isTap, isTap}, travel)
        Test:Touch(0, 100, 100, false)
        Test:Wait()
        Test:Equal(Input:IsTap(0), isTap, travel)
    end
    Test:Equal({Input:IsTap(1), Input:IsTap(7)}, {true, false})
end)

Test:Case("idleness is reported every five seconds until a key ends it", function()
    Ui.Load()
    local idle, idleCalls = Test:Recorder()
    local left, leftCalls = Test:Recorder()
    function Input:OnIdle(seconds) idle(seconds) end
    function Input:OnLeaveIdle(seconds) left(seconds) end
    Input:CheckIdleTime(6)
    PressTogether("F1")
    Test:WaitSeconds(12)
    Test:Near(idleCalls, {{6}, {11}}, 0.1)
    PressTogether("F1")
    Test:Equal(leftCalls, {{0}})
end)

-- One verdict: the touch's, which the pointer's button and the widgets read, whichever frame each
-- first sees the press in.
Test:Case("a press that strays before its first frame is no tap for the touch, the button or a widget", function()
    local panel = Ui.Load([[{"name": "Plate", "components": {"VUIWidget": {},
        "UIWidget": {"width": 200, "height": 100, "autoResizeCollider": true}, "BoxCollider": {}}}]])
    local onClick, clicks = Test:Recorder()
    panel.Plate.onClick = onClick
    local x, y = Test:ToScreen(panel.Plate)
    local gestures = {
        {"finger", function(down, at) Test:Touch(0, at, y, down) end},
        {"mouse", function(down, at)
            Test:MovePointer(at, y)
            Test:Button(0, down)
        end},
    }
    for _, gesture in ipairs(gestures) do
        local name, Gesture = table.unpack(gesture)
        Gesture(true, x - 60)
        Gesture(true, x)
        Test:Wait()
        Test:Equal(Input:GetTouchCount(), 1, name)
        Test:Equal({Input:GetTouch(0):IsTap(), Input:IsTap(0)}, {false, false}, name)
        Gesture(false, x)
        Test:Wait(2)
        Test:Equal({#clicks, Input:IsTap(0)}, {0, false}, name)
    end
end)
