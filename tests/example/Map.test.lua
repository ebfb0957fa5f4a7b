-- needs: example
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Play = dofile("Support/Play.lua")

local function CountDots(route)
    return #Test:Inspect(route).children - 2 -- less the player's and the errand's icons
end

Test:Case("the minimap opens the map, on which a click walks the hero along dots", function()
    local hero = Play.EnterVillage()
    Test:WaitSeconds(1)
    local dial = Panels.Get("Hud/Minimap").Dial
    Test:Equal(dial.Plate.Place.text, "0,-30")
    Test:ClickOn(dial)
    Test:WaitSeconds(1.2)

    local window = Panels.Get("Windows/Map").Window
    Test:ClickOn(window.Land.Gate)
    Test:WaitSeconds(0.2)
    local dots = CountDots(window.Route)
    assert(dots > 5 and window.Tip.active)
    Test:WaitSeconds(1)
    assert(CountDots(window.Route) > 0 and CountDots(window.Route) < dots)
    -- Then the map makes way for the walk, which goes on.
    Test:WaitSeconds(1)
    Test:Equal({Panels.Get("Windows/Map"), hero.actor.bMoving}, {nil, true})
    Test:WaitUntil(function() return not hero.actor.bMoving end, 15)
    Test:Near({hero.actor.position.x, hero.actor.position.z}, {0, 10}, 1)

    -- One tap opens it again, and it stays while no walk starts from it.
    Test:ClickOn(dial)
    Test:WaitSeconds(3)
    Test:Equal(Panels.Get("Windows/Map") ~= nil, true)
    Events.Emit("Toggle", "Map")
    Test:WaitSeconds(0.7)
    Test:Equal(Panels.Get("Windows/Map"), nil)
end)

Test:Case("a tap on the errand's mark stops the hero a few steps short of the elder, who stands in view", function()
    local hero = Import("World/Creatures").hero or Play.EnterVillage()
    local elder = Play.Creature("Elder Rowan").actor.position
    Play.Teleport(elder.x + 4, elder.z + 14)
    Events.Emit("Toggle", "Map")
    Test:WaitSeconds(1)
    Test:ClickOn(Panels.Get("Windows/Map").Window.Route.Errand)
    Test:Wait(3)
    Test:WaitUntil(function() return not hero.actor.bMoving end, 15)
    local here = hero.actor.position
    Test:Near(math.sqrt((here.x - elder.x) ^ 2 + (here.z - elder.z) ^ 2), 3, 0.6)
    Test:WaitSeconds(1)
    Test:Equal(Play.ElderStack(), {name = true, mark = true})
end)
