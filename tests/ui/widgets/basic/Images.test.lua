-- needs: art
local Ui = dofile("Support/Ui.lua")

Test:Case("a sprite takes atlases by name, and an amount only when it is filled", function()
    local panel = Ui.Load([[
        {"name": "Plain", "components": {"UISprite": {}, "VUISprite": {}}},
        {"name": "Filled", "components": {"UISprite": {"type": "Filled"}, "VUISprite": {}}}]])
    local plain = panel.Plain
    Test:Equal(plain.atlas, nil)
    plain.atlas, plain.img = "Art/Atlas", "Close"
    UIManager:SetSnap(plain)
    Test:Equal(plain.width, 40)
    plain.atlas = "Nowhere"
    Test:ExpectWarning("Nowhere")
    plain.fillAmount, panel.Filled.fillAmount = 0.5, 0.5
    Test:Equal({plain.atlas, plain.fillAmount, panel.Filled.fillAmount}, {"Nowhere", -1, 0.5})
end)

Test:Case("a sprite can be given an area to click", function()
    local sprite = UIManager:AddChildI(Ui.Load(), "sprite", "Sprite")
    local record, calls = Test:Recorder()
    sprite.onClick = record
    sprite:SetBoxColliderSize(300, 20, 1)
    Test:Click(640, 390)
    Test:Equal(#calls, 0)
    Test:Click(780, 360)
    Test:Equal(#calls, 1)
end)

Test:Case("without a toolkit sprite, img is the name of a child", function()
    local bare = Ui.Load([[{"name": "Bare", "components": {"VUISprite": {}},
        "children": [{"name": "img", "components": {"VUIWidget": {}}}]}]]).Bare
    Test:Equal(bare.img.name, "img")
end)

Test:Case("a texture is chosen by name or by handle", function()
    local picture = UIManager:AddChildI(Ui.Load(), "texture", "Picture")
    Test:Equal(picture.texture, nil)
    picture.texture = "Art/Portraits/Hero"
    UIManager:SetSnap(picture)
    Test:Equal(picture.width, 256)
    picture.texture = "Nowhere"
    Test:ExpectWarning("Load Texture Failed At Path Nowhere")
    Test:Equal(picture.texture, "Nowhere")
    picture.texObject = ResManager:LoadTexture2D("UI/Art/Backdrop")
    picture.texObject = 5
    picture:SetTextureObject(picture)
    Test:ExpectWarning("not found texture object")
    UIManager:SetSnap(picture)
    Test:Equal(picture.width, 1280)
end)
