-- needs: graphics art
local kRed = {r = 1, g = 0, b = 0, a = 1}

local camera = Game:InitMainCameraI("")
camera:SetClearFlags(2)
camera:SetClearColor(1, 1, 0, 0)

local function Corner()
    Test:Wait()
    return Test:Pixel(2, 2)
end

Test:Case("a fade darkens the whole view, and gives it back", function()
    Test:Near(Corner(), kRed, 0.02)
    camera:MaskCamera(0.04, true)
    Test:Near(Corner().r, 0.5, 0.02)
    Test:Wait()
    Test:Near(Corner().r, 0, 0.02)
    camera:MaskCamera(0, false)
    Test:Near(Corner(), kRed, 0.02)
end)

Test:Case("either effect turns the picture grey", function()
    for key, values in pairs({saturation = {0, 1}, enableGrey = {true, false}}) do
        camera[key] = values[1]
        local pixel = Corner()
        Test:Near(pixel.r, pixel.g, 0.02, key)
        camera[key] = values[2]
    end
end)

Test:Case("a script's colour curves regrade the picture", function()
    local holder = Test:Spawn([[{"components": {"LuaColorCorrectionCurves": {},
        "Camera": {"depth": 9, "clearFlags": "Color", "backgroundColor": [1, 0, 0, 1]}}}]])
    Test:Wait()
    holder.greenChannel = {{time = 0, value = 1}, {time = 1, value = 0}}
    Test:Near(Corner(), {r = 1, g = 1, b = 0, a = 1}, 0.02)
    Test:Destroy(holder)
end)

Test:Case("the object tagged as the sky takes another material", function()
    Test:Write("BuiltIn/Night.material.json", '{"shader": "Unlit", "properties": {"_Color": [0, 0, 1, 1]}}')
    local sky = Test:Spawn([[{"tag": "sky", "position": [0, 0, 30], "scale": [200, 200, 1],
        "components": {"MeshRenderer": {"primitive": "Quad"}}}]])
    Game:ChangeSkyObjMaterial("Night")
    Game:ChangeSkyObjMaterial("")
    Test:Near(Corner(), {r = 0, g = 0, b = 1, a = 1}, 0.02)
    Test:Destroy(sky)
end)

Test:Case("the interface's camera hides the world once it is told to clear", function()
    dofile("Support/Ui.lua").Load("")
    Game:SetUICameraFlags("solidcolor")
    Test:Near(Corner(), kRed, 0.02)
    Game:SetUICameraFlags("SolidColor")
    assert(Corner().r < 0.9)
    Game:SetUICameraFlags("Depth")
    Test:Near(Corner(), kRed, 0.02)
end)

Test:Case("the mesh image fills the view with a texture, which a wave ripples", function()
    Test:Write("BuiltIn/Flat.material.json", '{"shader": "Unlit"}')
    local image = camera:GetMeshImage()
    image.layer = 0
    image:Init("Flat", 10)
    Test:Near(Corner(), {r = 1, g = 1, b = 1, a = 1}, 0.02)

    Game:SetMeshMainTexture(image, {})
    Test:ExpectWarning("call SetMeshMainTexture failed parm  3 not a LuaTexture2D object")
    local backdrop = ResManager:LoadTexture2D("UI/Art/Backdrop")
    Test:Equal({backdrop.width, backdrop.height}, {1280, 720})
    Game:SetMeshMainTexture(image, backdrop)
    Test:Equal(Corner().r < 0.9, true)
    local function Row()
        local row = {}
        for x = 1, 64 do
            row[x] = Test:Pixel(640 + 4 * x, 300).g
        end
        return table.concat(row, " ")
    end
    local still = Row()
    Game:DisplayPostProcessEffectI(0)
    Test:WaitUntil(function() return Row() ~= still end, 1)

    image:Clear()
    Test:Near(Corner(), kRed, 0.02)
end)
