local Ui = dofile("Support/Ui.lua")

local kViewer = [[{"name": "%s", "components": {"UITexture": {}, "VUIEffectViewer": {"effect": "Fx"}},
    "children": [{"name": "Fx", "components": {"VUIEffect": {}}}]}]]

local function Height(viewer)
    return (select(2, viewer:GetEffect():GetLocalPosition()))
end

Test:Case("rendered effects stand apart, and give back their slots and textures", function()
    local before = Test:TemporaryTextures()
    local panel = Ui.Load(kViewer:format("A") .. "," .. kViewer:format("B"))
    panel.B:GetEffect():RenderToTexture(256, -1, 2)
    panel.B:Refresh()
    Test:Equal({Height(panel.A), Height(panel.B), Test:TemporaryTextures()}, {-150, -165, before + 2})

    Test:Destroy(panel.A)
    Test:Wait()
    local late = UIManager:AddChildI(panel, "prefab", Ui.Template(kViewer:format("C")))
    Test:Equal(Height(late), -150)
    late:Stop()
    Test:Equal(late:GetEffect().active, false)
    local unborn = Test:Spawn('{"name": "Unborn", "active": false, "components": {"VUIEffect": {}}}')
    unborn:RenderToTexture()
    Test:Destroy(unborn)
    Ui.Load("")
    Test:Equal(Test:TemporaryTextures(), before)
end)

Test:Case("the manager plays a particle above the panels and takes it back", function()
    Test:Write("BuiltIn/Glint.json", [[{"components": {"UIParticle": {"mModel": "Stars"}},
        "children": [{"name": "Stars"}]}]])
    UIManager:PlayEffectI("Glint", 30, 40, 0, 0.5)
    Test:WaitSeconds(0.4)
    local shown = Test:Object("UIRoot/UIEffectRoot/Glint")
    Test:Equal(Test:Inspect("UIRoot/UIEffectRoot/Glint/Stars").active, true)
    Test:Near({shown:GetLocalPosition()}, {30, 40, 0})
    Test:WaitSeconds(0.2)
    Test:Equal(Test:Inspect("UIRoot/UIEffectRoot/Glint"), nil)

    Test:Equal(UIManager:CreateUIEffect("Glint").modelObject, "Stars")
    UIManager:PlayEffectI("Missing", 0, 0, 0, 1)
    Test:ExpectWarning("not contain this ui partical Missing")
end)
