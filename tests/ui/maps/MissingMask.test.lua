local Maps = dofile("Support/Maps.lua")
local Ui = dofile("Support/Ui.lua")

Test:Case("a filmed map without its mask or atlas still turns with the game camera", function()
    local map = Ui.Load([[{"name": "Map",
        "components": {"VUISmallMapExt": {"maskShader": "Shaders/Unlit/Masked"}}}]]).Map
    Test:ExpectWarning("tsd_31_zjm")
    Test:ExpectWarning("SetupMaterial Failed Texture Base/tsd_31_zjm Not Found")
    Test:ExpectWarning("UISmallMap/Atlas/UISmallMap")
    Test:Equal(Test:Field(map, "UITexture", "width"), 150)

    Test:Write("BuiltIn/Third.json", [[{"components": {"Camera": {}, "ThirdCamera": {}}}]])
    Game:InitMainCameraI("Third")
    Maps.PutHero(0, 0)
    map:SetRotatCamera(true)
    Test:Wait(2)
    Test:Near(Maps.Pose("SmallMap/UISmallMapCamera"), {-50, -50, 280 / 0.7258065 - 360}, 0.01)
end)
