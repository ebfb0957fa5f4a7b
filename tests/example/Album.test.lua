-- needs: example graphics
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Play = dofile("Support/Play.lua")

Test:SetDrawing(false)
Play.EnterVillage()

-- Whether the picture is grey at that point, once all has settled.
local function IsGreyAt(x, y)
    Test:WaitSeconds(0.8)
    Test:SetDrawing(true)
    Test:Wait()
    Test:SetDrawing(false)
    local color = Test:Pixel(x, y)
    return math.abs(color.r - color.b) < 0.02
end

Test:Case("an enemy's card is grey, lies under a later window, and goes with the album", function()
    Events.Emit("Toggle", "Album")
    Test:WaitSeconds(0.8)
    local window = Panels.Get("Windows/Album").Window
    local x, y = Test:ToScreen(window.Viewer)
    x, y = x + 80, y + 80
    assert(not IsGreyAt(x, y))
    Test:ClickOn(window.Back)
    assert(IsGreyAt(x, y))
    Events.Emit("Toggle", "Settings")
    assert(not IsGreyAt(x, y))

    assert(Test:Inspect("ModelViewSpace/AlbumCarousel(Clone)"))
    Panels.Close("Windows/Album")
    Test:Wait(2)
    Test:Equal(Test:Inspect("ModelViewSpace/AlbumCarousel(Clone)"), nil)
end)
