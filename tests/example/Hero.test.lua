-- needs: example
local Play = dofile("Support/Play.lua")
local Actions = Import("World/Actions")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Hero = Import("World/Hero")
local Items = Import("Data/Items")
local Loot = Import("World/Loot")
local View = Import("World/View")

local hero

local function Place()
    local position = hero.actor.position
    return {position.x, position.z}
end

local function WaitForStop()
    Test:Wait(2)
    Test:WaitUntil(function() return not hero.actor.bMoving end, 20)
end

Test:Case("the hero walks round the inn, on the ground all the way", function()
    hero = Play.EnterVillage()
    Play.Teleport(-6, -6)
    local arrived, arrivals = Test:Recorder()
    local detour = 0
    Hero.WalkTo(-23, -6, arrived)
    Test:WaitUntil(function()
        local at = hero.actor.position
        Test:Near(at.y, select(2, Scene:QueryHeight(at.x, at.z)), 0.05)
        detour = math.max(detour, math.abs(at.z + 6))
        return #arrivals > 0
    end, 20)
    Test:Near(Place(), {-23, -6}, 0.01)
    assert(detour > 3, "it went through the inn")
end)

Test:Case("a click on the ground walks there", function()
    Play.Teleport(0, -30)
    local spot = Test:Spawn('{"name": "Spot"}')
    spot:SetLocalPosition(2, select(2, Scene:QueryHeight(2, -27)), -27)
    Test:Click(Test:ToScreen(spot))
    WaitForStop()
    Test:Near(Place(), {2, -27}, 0.2)
end)

Test:Case("steering goes by the camera, and slides along the palisade", function()
    Play.Teleport(4, 16)
    View.Adjust(90 - View.Yaw(), 0)
    Events.Emit("Steer", 1, 0.3)
    Test:WaitSeconds(0.5)
    assert(Place()[2] < 13.5, "right on the screen is south now")
    Test:WaitSeconds(1.5)
    Events.Emit("Steer", 0, 0)
    Test:Equal(hero.actor.bMoving, false)
    assert(Place()[1] > 10 and Place()[2] > 10, "it stuck, or went round through the gate")
end)

Test:Case("equipment changes in mid-stride", function()
    Play.Teleport(0, -30)
    Hero.WalkTo(0, -24)
    Test:Wait(5)
    local height = hero.actor:GetBone("HeadTop").position.y
    for _, item in ipairs({Items.Axe, Items.Armour, Items.Ring}) do
        Events.Emit("Equip", item)
        Test:Wait(2)
        local hand = hero.actor:GetBone("WuQi_R")
        assert(Game:FindChild(hand, "Axe(Clone)") and not Game:FindChild(hand, "Sword(Clone)"))
    end
    assert(hero.actor:GetBone("HeadTop").position.y > height + 0.4, "it has not grown")
    WaitForStop()
    Test:Near(Place(), {0, -24}, 0.01)
end)

Test:Case("it leaps, dashes up to the palisade and knocks a monster back", function()
    Play.Teleport(8, 22)
    local landed, landings = Test:Recorder()
    Actions.Leap(hero, {x = 8, z = 15}, landed)
    Test:WaitSeconds(0.45)
    assert(hero.actor.position.y > 2)
    Test:WaitSeconds(0.6)
    Test:Near({Place(), #landings}, {{8, 15}, 1})

    assert(Actions.Dash(hero, 8))
    Test:WaitSeconds(0.4)
    Test:Near(Place(), {8, 11}, 0.5)

    local monster = Creatures.Spawn({kind = "villager", model = "Monster", x = 8, z = 13})
    assert(Actions.KnockBack(monster, hero.actor.position, 2))
    Test:WaitSeconds(0.3)
    Test:Near(monster.actor.position.z, 15, 0.1)
end)

Test:Case("Space leaps ahead, but not over the palisade", function()
    Play.Teleport(8, 18)
    hero.actor.direction = 180
    for _, z in ipairs({13, 11, 11}) do
        Test:Press("Space")
        Test:WaitSeconds(0.4)
        assert(hero.actor.position.y > 2)
        Test:WaitSeconds(0.7)
        Test:Near(Place(), {8, z}, 0.5)
    end
end)

Test:Case("loot flies to the hero", function()
    local looted = Play.Record("Looted")
    local model = Loot.Drop(Items.Coin, {x = 8, y = 0, z = 15}, hero)
    Test:WaitSeconds(1.7)
    Test:Equal({looted, model.name}, {{{Items.Coin}}})
end)
