-- needs: example
local Play = dofile("Support/Play.lua")

Test:Case("every exhibit of the gallery plays, and so does the projected shadow", function()
    Play.EnterVillage()
    local notices = Play.Record("Notice")
    local exhibits = Import("World/EffectsGallery").exhibits
    for _, exhibit in ipairs(exhibits) do
        Play.Teleport(0, -30)
        Test:Press("G")
        Test:Equal(notices[#notices][1], exhibit.name)
        Test:WaitSeconds(1.6)
    end
    Game:SetResolution(1024, 768, false)
    Test:Press("H")
    Test:Near(Test:Field("shadowparent/shadowProject", "Projector", "aspect"), 4 / 3)
end)
