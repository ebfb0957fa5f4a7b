-- needs: example graphics
local Play = dofile("Support/Play.lua")
local View = Import("World/View")

local kMostChange = 0.4 -- of the colour, through a see-through tree or post
local kMostChangeThroughHouse = 0.3 -- whose walls and roof cover him twice over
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
        -- Inside a pine's boughs, where the ray from him starts within the tree.
        {hidden = {x = -39, z = 1}, open = {x = -36, z = 6}, turn = 0},
        {hidden = {x = -42, z = -11}, open = {x = -38, z = -16}, turn = 180},
        -- At the forest's edge, with the camera among the trees beyond the bounds.
        {hidden = {x = -44, z = -12}, open = {x = -38, z = -16}, turn = 90},
    }
    for _, spot in ipairs(spots) do
        View.Adjust(spot.turn - View.Yaw(), 0)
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

-- The colours of his head, chest and hips, which lie between the top of his head, his chest and
-- his feet.
local function BodyColours(hero)
    Test:Wait(3)
    local _, top = Test:ToScreen(hero.actor:GetBone("HeadTop"))
    local _, chest = Test:ToScreen(hero.actor:GetBone("Chest"))
    local x, feet = Test:ToScreen(hero.actor)
    return {Test:Pixel(x, (top + chest) / 2), Test:Pixel(x, chest), Test:Pixel(x, (chest + feet) / 2)}
end

Test:Case("a house before the hero lets him show through, walls and roof as one see-through skin", function()
    local hero = Import("World/Creatures").hero
    View.Adjust(-View.Yaw(), 0)
    -- North of the cottage at 12.8, -4, with the camera looking north: right behind its walls, and
    -- where only his head shows above it.
    local open = {x = 20, z = 5}
    for _, spot in ipairs({{x = 12.8, z = 0.5}, {x = 12.8, z = 3}}) do
        Play.Teleport(open.x, open.z)
        local seen = BodyColours(hero)
        Play.Teleport(spot.x, spot.z)
        for part, colour in ipairs(BodyColours(hero)) do
            local change = Distance(colour, seen[part])
            local place = ("at %g, %g part %d of him is hidden: %.2f"):format(spot.x, spot.z, part, change)
            assert(change < kMostChangeThroughHouse, place)
        end
        Test:Near({Test:Opacity("Cottage/Walls"), Test:Opacity("Cottage/Roof")}, {kRoofAlpha, kRoofAlpha}, 0.01)
    end
end)

-- The mean brightness of the middle of the view, between the display's panels.
local function ViewBrightness()
    local width, height = Game:GetResolution()
    local sum, samples = 0, 0
    for across = 0.3, 0.71, 0.1 do
        for up = 0.35, 0.76, 0.1 do
            local pixel = Test:Pixel(across * width, up * height)
            sum, samples = sum + (pixel.r + pixel.g + pixel.b) / 3, samples + 1
        end
    end
    return sum / samples
end

Test:Case("walking out through the gate, the view stays lit while dusk falls", function()
    local hero = Import("World/Creatures").hero or Play.EnterVillage()
    View.Adjust(-View.Yaw(), 0)
    Play.Teleport(0, 4)
    local Events = Import("Core/Events")
    local darkest, start = math.huge, ViewBrightness()
    Events.Emit("Steer", 0, 1)
    Test:WaitUntil(function()
        darkest = math.min(darkest, ViewBrightness())
        return hero.actor.position.z > 16
    end, 10)
    Events.Emit("Steer", 0, 0)
    Test:Equal(Scene:EnvGet(), "dusk")
    assert(darkest > 0.7 * start, ("the view darkened to %.2f of its light"):format(darkest / start))
end)

Test:Case("a roof before the hero turns see-through round him alone, fading towards its rim", function()
    local hero = Import("World/Creatures").hero or Play.EnterVillage()
    View.Adjust(-View.Yaw(), 0)
    Play.Teleport(0, 14)
    -- A point on the roof's far end, beside the hero on the screen, keeps the roof's own colour.
    local aside = Test:Spawn('{"name": "Aside"}')
    aside:SetLocalPosition(-4.2, 4.2, 10)
    local function Seen()
        Test:Wait(3)
        return {hero = Test:Pixel(Test:ToScreen(hero.actor:GetBone("Chest"))), aside = Test:Pixel(Test:ToScreen(aside))}
    end
    local faded = Seen()
    Test:Near(Test:Opacity("Gatehouse/Roof"), kRoofAlpha, 0.01)
    Game:AddOccludeViewerI(hero.actor, 0, 0)
    local solid = Seen()
    Game:AddOccludeViewerI(hero.actor, 1, kRoofAlpha)
    assert(Distance(faded.hero, solid.hero) > kMostChange, "the roof does not open over the hero")
    assert(Distance(faded.aside, solid.aside) < 0.05, "the roof fades as a whole, far from the hero")
    Test:Destroy(aside)
end)
