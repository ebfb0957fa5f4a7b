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
