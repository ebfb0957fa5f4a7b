-- needs: art
local Ui = dofile("Support/Ui.lua")

Test:Case("Init makes one root, whose camera scripts can reach", function()
    Test:Equal(UIManager:GetUICamera(), nil)
    UIManager:Init()
    UIManager:Init()
    UIManager:PopState()
    Test:Equal({UIManager:TopState(), Test:Inspect("UIRoot").children}, {"UIRoot", {"Camera"}})
    Test:Equal(UIManager:GetUICamera().name, "Camera")
end)

Test:Case("missing pictures warn, and missing icons are asked for", function()
    local sprite = UIManager:AddChildI(Ui.Load(), "sprite", "Picture")
    local onDownload, downloads = Test:Recorder()
    _ResDownload = onDownload
    sprite.atlas = "Icons/Food"
    Test:ExpectWarning("Load atlas failed Not Found  Icons/Food")
    sprite.atlas = "Gallery/Label"
    Test:ExpectWarning("The Resource Not A Atlas ObjectGallery/Label")
    UIManager:AddChildI(sprite, "texture", "Photo").texture = "Nowhere"
    Test:ExpectWarning("Load Texture Failed At Path Nowhere")
    Test:Equal(downloads, {{"Icons/Food"}})
end)

Test:Case("the shader bundle is loaded whole when the scripts select one", function()
    Test:Equal({UIManager:LoadAllSharder()}, {false})
    Test:Write("Resources/Shaders.zip", Test:Zip({["a.txt"] = "a", ["b.txt"] = "b"}))
    assert(BundleManager:LoadBundleI(1, "Resources/Shaders.zip"))
    BundleManager:UseBundleI(1)
    Test:Equal({UIManager:LoadAllSharder()}, {true, 2})
end)

Test:Case("a free widget follows another", function()
    local target = UIManager:AddChildI(Ui.Load(), "label", "Target")
    local path = Ui.Template("{}")
    local free = UIManager:CreateObjectPerfab(path)
    Test:Equal(Test:Inspect(free).path, "UIRoot/" .. path)
    UIManager:UITargetFollow(free, target)
    target.x = 120
    Test:Wait()
    Test:Equal(free.x, 120)
    UIManager:UITargetFollow(free)
    Test:ExpectError("Lua_UITargetFollow:target is null")
    UIManager:DestroyObjectPerfab(free)
    Test:Wait()
    Test:Equal({free.name, UIManager:CreateObjectPerfab("Nowhere")}, {})
    Test:ExpectWarning("ld Prefab Failed Name Nowhere/Nowhere")
end)

Test:Case("functions that need a widget say so", function()
    for name, warning in pairs({AddChildI = "AddChild failed", RemoveChild = "objRemoveChild failed",
        RunAnchor = "RanAnchor failed", SetRootVisible = "VUIRoot excepted!", FixedGray = "VUIWidget",
        UIEnableParticle = "from is null"}) do
        UIManager[name](UIManager, {})
        Test:ExpectWarning(warning)
    end
end)

Test:Case("the manager has exactly its 67 functions", function()
    local expected, actual = {}, {}
    for name in ([[PushState PopState MakeDefault IsDefault TopState ToDefaultState Init Clear
        ClearDefault GetUICamera LoadDefaultFont Load ShowUI HideUI GetTopUI IsVisible CreateDragItem
        DestroyDragItem CreateLayout DestroyLayout CreateTips CreateRight DestroyTips CreateUIEffect
        PlayEffectI SetParent_UIRoot CreateObjectPerfab DestroyObjectPerfab SetParent LoadAllSharder
        CreateContextMenu DestroyContextMenu AddChildToRoot AddChildI RemoveChild CloneUI DestroyUI
        EnableBoxColider LabelChangeNum SetSnap SetScale Btn_SetEnabled FixedGray ResetColor
        AddComponent GetPivot PlayMovie SetPanelDepth SetCursor SetCursorVisible
        ShowHeadPanelInDefaltState ClearChildren StripSymbols PreLoadFontI InitNumberLabel
        PreAddFontEffectI UIRootVisible UIButtonVisible UIRootSetting UIRootAdjustDPI
        UIEnableParticle UITargetFollow SetObjectPanelEnable SetClickAddUIDepth SetRootVisible
        SetIPhoneXAdapt RunAnchor]]):gmatch("%S+") do
        expected[name] = "function"
    end
    for name, value in pairs(UIManager) do
        actual[name] = name ~= "OnSetUIRes" and type(value) or nil
    end
    Test:Equal(actual, expected)
end)

Test:Case("a resized window keeps the designed width in view, and anchors follow", function()
    local corner = Ui.Load([[{"name": "Corner", "components": {
        "UIAnchor": {"side": "TopRight"}, "VUIWidget": {}}}]]).Corner
    for _, screen in ipairs({{1024, 768, 640, 480}, {2340, 1080, 780, 360}, {1280, 720, 640, 360}}) do
        Game:SetResolution(screen[1], screen[2], false)
        Test:Wait()
        Test:Equal({corner.x, corner.y}, {screen[3], screen[4]})
    end

    corner.x = 0
    Test:Wait()
    Test:Equal(corner.x, 0, "an anchor in a panel runs once")
    UIManager:RunAnchor(corner)
    Test:Wait()
    Test:Equal(corner.x, 640)
end)

Test:Case("objects move under a state or the root, and are hidden with the root", function()
    local label = UIManager:AddChildI(Ui.Load(), "countdownlabel", "Clock")
    assert(label.StartCountDown)
    UIManager:SetParent_UIRoot(label)
    Test:Equal(Test:Inspect(label).path, "UIRoot/Clock")
    UIManager:PushState("Upper")
    UIManager:AddChildToRoot(label, "Upper")
    Test:Equal(Test:Inspect(label).path, "UIRoot/Upper/Clock")
    UIManager:AddChildToRoot(label, "Nowhere")
    Test:Equal(Test:Inspect(label).path, "UIRoot/Test/Clock")
    UIManager:PopState()

    local onPress, presses = Test:Recorder()
    label.onPress = onPress
    UIManager:UIRootVisible(false)
    Test:Equal({Test:Object("UIRoot").active, presses}, {false, {{false}}})
    UIManager:UIRootVisible(true)
end)

Test:Case("a panel is made invisible together with its particles", function()
    local panel = Ui.Load('{"name": "Sparks", "components": {"UIParticle": {}, "VUIWidget": {}}}')
    local function State() return {panel.alpha, Test:Inspect(panel.Sparks).components.UIParticle} end
    UIManager:SetRootVisible(panel, false)
    Test:Equal(State(), {0, false})
    UIManager:UIEnableParticle(panel, true)
    Test:Equal(State(), {0, true})
    UIManager:SetRootVisible(panel, true)
    Test:Equal(State(), {1, true})
end)

Test:Case("the small helpers take their arguments in order", function()
    local panel = Ui.Load([[{"name": "Area", "components": {"UIPanel": {}, "VUIPanel": {}}},
        {"name": "Box", "components": {"UIWidget": {}, "VUIWidget": {}}}]])
    UIManager:SetScale(panel.Box, 2)
    UIManager:UIButtonVisible(panel.Box, 0.25)
    UIManager:UIRootAdjustDPI(true)
    panel.Area.clipOffset = {x = 3, y = 4}
    Test:Equal({Util:GetObjectScale(panel.Box)}, {2, 2, 2})
    Test:Equal(panel.Box.alpha, 0.25)
    Test:Equal(Test:Field("UIRoot", "UIRoot", "adjustByDpi"), true)
    Test:Equal(Test:Field(panel.Area, "UIPanel", "clipOffset"), {x = 3, y = 4})
    Test:Equal(UIManager:StripSymbols("[ff0000]red[-] wine"), "red wine")
end)

Test:Case("a child added goes in front of every widget under its parent, whatever changed since", function()
    local panel = Ui.Load([[{"name": "Group", "components": {"VUIWidget": {}}},
        {"name": "Other", "components": {"VUIWidget": {}}},
        {"name": "Far", "components": {"UIWidget": {"depth": 40}, "VUIWidget": {}}}]])
    local group = panel.Group
    local deep = Ui.Template([[{"components": {"VUIWidget": {}},
        "children": [{"name": "Deep", "components": {"UIWidget": {"depth": 60}}}]}]])
    local added, depths = {}, {}
    local function Add(name)
        added[name] = UIManager:AddChildI(group, "label", name)
        depths[#depths + 1] = added[name].depth
    end
    Add("A")
    Add("B")
    added.A.depth = 10
    Add("C")
    added.C.depth = 0
    Add("D")
    UIManager:RemoveChild(group, "D")
    Add("E")
    UIManager:SetParent(added.E, panel.Other)
    Add("F")
    UIManager:SetParent(panel.Far, group)
    Add("G")
    UIManager:AddChildI(group, "prefab", deep)
    Add("H")
    Test:Destroy(added.H)
    Test:Wait()
    Add("I")
    Test:Equal(depths, {0, 1, 11, 11, 11, 11, 41, 61, 61})
end)

Test:Case("a child is added in the same time however many its parent has", function()
    local group = Ui.Load([[{"name": "Group", "components": {"VUIWidget": {}}}]]).Group
    Test:ExpectFlatCost(function() UIManager:AddChildI(group, "label", "Line") end, 500, 8000, 3)
end)
