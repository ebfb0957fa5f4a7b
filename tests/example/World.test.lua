-- needs: example
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Play = dofile("Support/Play.lua")

local hero = Play.EnterVillage()

Test:Case("a villager goes indoors, and comes back from the cache", function()
    local marta = Play.Creature("Marta")
    Test:WaitUntil(function() return not Creatures.Get(marta.id) end, 40)
    Test:Equal(marta.actor.active, false)
    Test:WaitUntil(function() return Creatures.Get(marta.id) end, 10)
    Test:Equal(marta.actor.active, true)
end)

Test:Case("a villager is outlined under the pointer, and answers a click", function()
    local said = Play.Record("Said")
    local tilda = Play.Creature("Tilda")
    local at = tilda.actor.position
    Play.Teleport(at.x + 3, at.z - 4) -- where her bubble stands clear of the menu bar
    local chest = tilda.actor:GetBone("Chest")
    for _, isOver in ipairs({true, false, true}) do
        if isOver then
            Test:MovePointer(Test:ToScreen(chest))
        else
            Test:MovePointer(0, 0)
        end
        Test:Wait(2)
        Test:Near(Test:Outline(tilda.actor), isOver and {r = 1, g = 0.8, b = 0.3, a = 1} or nil, 1e-6, isOver)
    end
    Test:ClickOn(chest)
    Test:Equal({said, Test:HeadParts("talkobject")[1].active},
        {{{tilda, "Mind my crates, they break so easily."}}, true})
end)

Test:Case("areas hold the creatures in front, nearest first", function()
    Play.Teleport(3.4, 4)
    hero.actor.direction = 0
    local guard = Play.Creature("Sir Aldous")
    local page = Creatures.Spawn({kind = "villager", model = "Villager", name = "Page", x = 3.4, z = 2})
    Test:Equal(Creatures.InArea(hero, "villager", {radius = 4}), {page, guard})
    Test:Equal(Creatures.InArea(hero, "villager", {radius = 4, angle = 90}), {guard})
    Test:Equal(Creatures.InArea(hero, "villager", {width = 2, length = 5}), {guard})
end)

Test:Case("the guard shuts the only way north", function()
    local function CanLeave()
        local found, answers = Test:Recorder()
        Scene:PathFind(0, 0, 0, 2, 0, 22, found)
        Test:WaitUntil(function() return #answers > 0 end)
        return answers[1][1] ~= nil
    end
    for _, isOpen in ipairs({false, true}) do
        Events.Emit("Picked", Play.Creature("Sir Aldous"))
        Test:Equal(CanLeave(), isOpen)
    end
end)

Test:Case("the jump pad throws the hero into the stone circle", function()
    local entered = Play.Record("RegionEntered")
    Play.Teleport(-9, 16)
    Test:WaitSeconds(6)
    Play.Teleport(-9, 19)
    Test:WaitSeconds(1)
    Test:Near({Test:ToScreen(hero.actor)}, {640, 360}, 150, "the camera keeps up")
    Test:WaitSeconds(1)
    Test:Equal(entered, {{"JumpPad", hero.id}, {"Stones", hero.id}})
    Test:Near(hero.actor.position, {x = -24.5, y = 3.5, z = 35}, 0.6)
end)

Test:Case("the mist lies on the stones only", function()
    Test:WaitSeconds(2.5)
    Test:Equal(Scene:EnvGet(), "mist")
    Play.Teleport(0, 20)
    Test:WaitSeconds(2.5)
    Test:Equal(Scene:EnvGet(), "default")
end)

Test:Case("a crate is outlined under the pointer, and a picked one breaks into bodies that move", function()
    local crate = Scene:GetEntity(-1)
    local at = crate.position
    Play.Teleport(at.x, at.z - 4)
    local x, y = Test:ToScreen(crate)
    Test:MovePointer(x, y + 30) -- up from its foot, onto its side
    Test:Wait(2)
    Test:Near(Test:Outline(crate), {r = 1, g = 1, b = 1, a = 1}, 1e-6)
    Test:MovePointer(0, 0)
    Test:Wait(2)
    Test:Equal(Test:Outline(crate), nil)

    Scene:OnPickEntity(crate)
    local piece = Game:Find("Crate piece")
    local start = piece.position
    Test:WaitSeconds(1)
    Test:Equal({crate.name == nil, piece.position.y ~= start.y}, {true, true})
end)

Test:Case("the bestiary takes the view while it is open, and its menu button closes it", function()
    local Panels = Import("Core/Panels")
    local camera = Game:GetMainCamera()
    local mask = camera.cullingMask
    Events.Emit("Toggle", "Bestiary")
    Test:WaitSeconds(1)
    Test:ClickOn(Panels.Get("Windows/Bestiary").Window.Next)
    Test:Equal({camera.cullingMask, Game:Find("Small World/Boss") ~= nil}, {0, true})
    Test:ClickOn(Panels.Get("Hud/MenuBar").Buttons.Bestiary)
    Test:WaitSeconds(1)
    Test:Equal({camera.cullingMask, Test:Inspect("Small World")}, {mask})
end)
