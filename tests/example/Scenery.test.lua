-- needs: example graphics
local Play = dofile("Support/Play.lua")
local View = Import("World/View")

local kMostChange = 0.4 -- of the colour, through a see-through tree or post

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
