local Ui = dofile("Support/Ui.lua")

local kButton = [[{"name": "Button", "components": {
    "UIWidget": {"autoResizeCollider": true}, "BoxCollider": {}, "VUIWidget": {}}}]]
local kArea = '{"name": "Area", "components": {"UIPanel": {}, "VUIPanel": {}}}'

UIStaticTextMap = {Hello = "Welcome", Seven = 7}

local function Nothing() end

-- Starts a load, and gives the calls of its two functions.
local function Load(name, state, now)
    local onLoaded, loaded = Test:Recorder()
    local onUnloaded, unloaded = Test:Recorder()
    UIManager:Load(name, state, onLoaded, onUnloaded, now)
    return loaded, unloaded
end

local function Case(name, body)
    Test:Case(name, function()
        UIManager:Clear()
        Ui.Start()
        Test:Wait()
        body()
    end)
end

Test:Case("before Init there is nothing to load into or to clear", function()
    Test:Equal({UIManager:IsDefault(), UIManager:TopState()}, {true})
    UIManager:Clear()
    UIManager:PopState()
    UIManager:Load("Bag", nil, Nothing)
    Test:ExpectWarning("Call UIManager:Load Failed.")
    Load("Bag")
    Test:ExpectWarning("Load UI Failed Not Have UI State:null_state name:Bag")
    UIManager:ToDefaultState()
    Test:ExpectWarning("not have default state.")
end)

Case("the road of a load, and of a close", function()
    local name = Ui.PanelTemplate([[{"name": "A", "components": {"UILabel": {"text": "Hello"}}},
        {"name": "B", "components": {"UILabel": {"text": "Seven"}}}]])
    local asked, hook = {}, UIManager.OnSetUIRes
    function UIManager:OnSetUIRes(path) asked[#asked + 1] = path end
    local replaced = Load(name)
    local loaded, unloaded = Load(name)
    UIManager.OnSetUIRes = hook
    Test:Equal(asked, {name, name .. "/" .. name})
    Test:Equal(#loaded, 0)
    Test:Wait(2)
    Test:Equal({#replaced, #loaded}, {0, 1})

    local panel, path = loaded[1][1], "UIRoot/Test/" .. name
    Test:Equal(Test:Field(path .. "/A", "UILabel", "text"), "Welcome")
    Test:Equal(Test:Field(path .. "/B", "UILabel", "text"), "Seven")
    UIManager:HideUI(panel, false)
    loaded, unloaded = Load(name, nil, true)
    Test:Equal({#loaded, UIManager:IsVisible(panel)}, {0, false})

    UIManager:HideUI(panel, true)
    UIManager:HideUI(panel, true)
    Test:Equal(unloaded, {{name}})
    Test:Wait()
    Test:Equal({Test:Inspect(path), panel.name, UIManager:IsVisible(panel)}, {})
    panel:GetLayer()
    Test:ExpectWarning("VUIRoot")
end)

Case("a name loads again after a failure or DestroyUI", function()
    Load("Nowhere")
    Test:ExpectWarning("LoadPanel Failed Not Found Res Path Nowhere/Nowhere")
    local rootless = Ui.Template("{}")
    for _ = 1, 2 do
        Load(rootless, nil, true)
        Test:ExpectWarning("ui prefab " .. rootless .. " not have VUIRoot script attach on it.")
    end
    local name = Ui.PanelTemplate()
    UIManager:DestroyUI(Ui.Open(name))
    Test:Wait()
    Test:Equal(UIManager:GetTopUI(), nil)
    Test:Equal(#Load(name, nil, true), 1)
end)

Case("a copy whose load has been called off is destroyed", function()
    local name = Ui.PanelTemplate()
    local first = Load(name)
    UIManager:ClearDefault()
    local second = Load(name)
    UIManager:PushState("Shop")
    local third = Load(name, "Shop")
    UIManager:PopState()
    UIManager:PushState("Shop")
    Test:Wait(3)
    Test:ExpectWarning("EventUILoaded Some unexcepted error happened. " .. name)
    Test:Equal({#first, #second, #third}, {0, 1, 0})
    Test:Equal({#Test:Inspect("UIRoot/Test").children, #Test:Inspect("UIRoot/Shop").children}, {1, 0})
    Test:Equal(Game:Find("/" .. name), nil)
end)

Case("states hide each other, and the root state stays", function()
    local name = Ui.PanelTemplate()
    local _, kept = Load(name, "UIRoot", true)
    UIManager:PushState("Shop")
    local _, shop = Load(name, "Shop", true)
    UIManager:PushState("Till")
    Test:Equal({UIManager:TopState(), UIManager:IsDefault(), Test:Inspect("UIRoot/Test").active},
        {"Till", false, false})
    UIManager:ToDefaultState()
    Test:Equal({shop, Test:Inspect("UIRoot/Test").active}, {{{name}}, true})

    UIManager:PopState()
    UIManager:PopState()
    UIManager:MakeDefault()
    UIManager:Clear()
    Test:Wait()
    Test:Equal({UIManager:TopState(), #kept}, {"UIRoot", 0})
    UIManager:HideUI(Test:Object("UIRoot/" .. name), true)
    Test:Equal(#kept, 1)
end)

Case("an unloaded function may load and close panels during a clear", function()
    local first, second, third = Ui.PanelTemplate(), Ui.PanelTemplate(), Ui.PanelTemplate()
    local loaded, unloaded = Load(second, nil, true)
    local successor
    UIManager:Load(first, nil, Nothing, function()
        UIManager:HideUI(loaded[1][1], true)
        successor = Load(third)
    end, true)
    UIManager:ClearDefault()
    Test:Wait(3)
    Test:Equal({#unloaded, #successor}, {1, 1})
end)

Case("a panel closes from its own click and leaves every list", function()
    local below = Ui.Open(Ui.PanelTemplate())
    local panel = Ui.Open(Ui.PanelTemplate(kButton))
    UIManager:ShowUI(panel)
    Test:Equal(UIManager:GetTopUI(), panel)
    panel.Button.onClick = function()
        UIManager:HideUI(panel, true)
        Test:Equal(UIManager:GetTopUI(), below)
    end
    Test:Wait()
    Ui.Click(panel.Button)
    Test:Wait()
    Test:Equal(panel.name, nil)
end)

Case("opening and closing leaks nothing", function()
    local name = Ui.PanelTemplate(kButton)
    UIManager:HideUI(Ui.Open(name), true) -- the template stays loaded
    Test:Wait()
    local references, objects = _GetRegistryCount(), Test:LiveObjects()
    for _ = 1, 1000 do
        local panel = Ui.Open(name)
        panel.Button.onClick = Nothing
        panel:TweenHide(Nothing)
        UIManager:HideUI(panel, true)
    end
    Test:Wait(2)
    Test:Equal({_GetRegistryCount(), Test:LiveObjects()}, {references, objects})
end)

Case("panels rise within their layers", function()
    local first, second = Ui.Open(Ui.PanelTemplate(kButton .. "," .. kArea)), Ui.Open(Ui.PanelTemplate())
    local base = first.depth
    Test:Equal({base > 600000, first.Area.depth, second.depth}, {true, base + 1, base + 2})
    first.Button:DoClick()
    Test:Equal(first.depth, base)
    UIManager:SetClickAddUIDepth(true)
    first.Button:DoClick()
    first.Button:DoClick()
    Test:Equal({first.depth, first.Area.depth}, {base + 3, base + 4})

    first:SetLayer(200000)
    first.Button:DoClick()
    Test:Equal({first.depth, first.Area.depth, first:GetLayer()}, {200000, base + 4, 200000})
    second:SetLayer(1000000)
    Test:Equal(second.depth, 1000002)
    Test:Equal(Ui.Open(Ui.PanelTemplate("", '"VUIRoot": {"layer": "Top"}')).depth, 800002)

    local placed = Ui.Open(Ui.PanelTemplate("", '"VUISetPanelRoot": {}'))
    placed:SetPanelDepth(5.9)
    Test:Equal(placed:GetPanelDepth(), 25)
    placed:JianPanelDepth(5.9)
    Test:Equal(placed:GetPanelDepth(), -15)
end)

Case("panels pop in, tween out and hide late", function()
    local panel = Ui.Load()
    local function Scale() return Test:Inspect(panel).localScale.x end
    for _, case in ipairs({{1, 0.01, 0}, {2, 0.01, -283}, {3, 1, -283}}) do
        panel:TweenShow()
        Test:Equal(panel.alpha, 0)
        Test:WaitSeconds(0.2)
        Test:Equal({panel.alpha, Scale() < 0.9}, {1, true})
        Test:WaitSeconds(0.6)
        Test:Near(Scale(), 1)
        local onHidden, hidden = Test:Recorder()
        panel:TweenHide(case[1], onHidden)
        Test:WaitSeconds(0.6)
        Test:Near({#hidden, Scale(), panel.x}, {1, case[2], case[3]})
    end
    panel:SetDelayHide(0.1)
    Test:Wait(2)
    Test:Equal(panel.visible, true)
    Test:WaitSeconds(0.1)
    Test:Equal({panel.visible, UIManager:GetTopUI()}, {false})

    local jump = Ui.Load("", [["VUIJumpRoot": {}, "UILabel": {},
        "PositionTween": {"to": [0, 50], "duration": 0.1, "enabled": false}]])
    jump:PlayTween("+5")
    Test:WaitSeconds(0.2)
    Test:Equal({jump.y, Test:Field(jump, "UILabel", "text")}, {50, "+5"})
end)

Case("mapped controls", function()
    local function Named(name, children)
        return ('{"name": "%s", "components": {"VUIWidget": {"singleRefName": "%s"}}, "children": [%s]}')
            :format(name, name:lower(), children or "")
    end
    local panel = Ui.Load(Named("A", Named("B")) .. "," .. Named("C"),
        '"VUIRoot": {"varObjs": [{"name": "ok", "component": "C", "funcKey": "k"}]}')
    local control, texts = panel:GetVarByName("ok")
    Test:Equal({control, texts.funcKey, texts.desc}, {panel.C, "k", ""})

    Test:Send(panel, "mappingPanelControl")
    Test:Equal({panel:GetVarCount(), (panel:GetVarAtIndex(1))}, {3, panel.A.B})
    UIManager:CloneUI(panel.C)
    Test:Send(panel, "mappingPanelControl")
    Test:ExpectError("the pannel control has same singleRefName")
    Test:ExpectError("-- Failed")
    UIManager:ClearChildren(panel.A)
    for _, index in ipairs({-1, 1, 3}) do
        Test:Equal(panel:GetVarAtIndex(index), nil)
    end
    Test:Equal(panel:GetVarByName("b"), nil)
    Test:ExpectError("VUIWidget in missing. b")
end)

Case("the root fits the design size to the screen", function()
    UIManager:UIRootSetting(1, 1000, 720)
    Test:Equal(Test:Field("UIRoot", "UIRoot", "manualHeight"), 720)
    UIManager:UIRootSetting(0, 1920, 720)
    Test:Equal(Test:Field("UIRoot", "UIRoot", "minimumHeight"), 1080)
    UIManager:UIRootSetting(1, 1280, 720)
end)

Case("a movie's finish function is called once", function()
    local onFinished, finished = Test:Recorder()
    UIManager:PlayMovie("Missing.mp4", onFinished)
    Test:ExpectWarning("Missing.mp4")
    Test:Wait(4)
    Test:Equal(#finished, 1)
end)
