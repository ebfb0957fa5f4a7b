-- needs: art
Test:Case("Init adopts a root that the level has brought, and sets up its camera", function()
    UIManager:PreLoadFontI("Base/Font/DefaultFont")
    Test:ExpectWarning("_effectNumberMgr is null")
    Test:Spawn([[{"name": "UIRoot", "components": {"UIRoot": {"manualHeight": 100}, "UIPanel": {}},
        "children": [{"name": "Eye", "components": {"Camera": {}, "AudioListener": {}}}]}]])
    UIManager:Init()
    Test:Wait()
    Test:Equal({UIManager:TopState(), UIManager:GetUICamera().name}, {"UIRoot", "Eye"})
    Test:Equal(Test:Field("UIRoot", "UIRoot", "manualHeight"), 720)
    Test:Equal(Test:Field("UIRoot/Eye", "Camera", "depth"), 10)
    Test:Equal(Test:Inspect("UIRoot/Eye").components.AudioListener, nil)

    UIManager:PreLoadFontI("Nowhere")
    Test:ExpectWarning("Nowhere")
end)
