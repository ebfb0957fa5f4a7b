-- needs: example graphics
local Play = dofile("Support/Play.lua")
local View = Import("World/View")

local kMostChange = 0.4 -- of the colour, through a see-through tree or post
local kRoofAlpha = 0.3 -- of what stands before the hero

local function Distance(a, b)
    return math.sqrt((a.r - b.r) ^ 2 + (a.g - b.g) ^ 2 + (a.b - b.b) ^ 2)
end

local function ChestColour(hero)
    Test:Wait(3)
    return Test:Pixel(Test:ToScreen(hero.actor:GetBone("Chest")))
end

Test:Case("a pine or a gatepost that stands before the hero lets him show through", function()
    local hero = Play.EnterVillage()
    -- The pine or the post stands between the camera and the hidden spot, and the camera turns
    -- to the village so that the gate's spots stay inside, out of the dusk.
    local spots = {
        {hidden = {x = -27, z = -43}, open = {x = -17, z = -43}, turn = 0},
        {hidden = {x = 3.25, z = 9}, open = {x = 0, z = 9}, turn = 180},
    }
    for _, spot in ipairs(spots) do
        View.Adjust(spot.turn, 0)
        Play.Teleport(spot.open.x, spot.open.z)
        local open = ChestColour(hero)
        Play.Teleport(spot.hidden.x, spot.hidden.z)
        local hidden = ChestColour(hero)
        local change = Distance(hidden, open)
        local place = ("at %g, %g he is hidden: %.2f"):format(spot.hidden.x, spot.hidden.z, change)
        assert(change < kMostChange, place)
    end
end)

Test:Case("the gate's roof and lintel go see-through together before the hero", function()
    -- Coming back from the camp with the camera looking north, through the gate at the hero.
    View.Adjust(-View.Yaw(), 0)
    local function Opacities()
        return {Test:Opacity("Gatehouse/Roof"), Test:Opacity("Gatehouse/Posts")}
    end
    local spots = {{z = 24, opacity = 1}, {z = 18, opacity = kRoofAlpha}, {z = 24, opacity = 1}}
    for _, spot in ipairs(spots) do
        Play.Teleport(-1, spot.z)
        Test:Near(Opacities(), {spot.opacity, spot.opacity}, 0.01)
    end
end)
