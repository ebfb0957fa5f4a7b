-- needs: example
local Panels = Import("Core/Panels")
local Play = dofile("Support/Play.lua")

local hero

Test:Case("the joystick steers the way it is pushed on the screen, and the hero walks", function()
    hero = Play.EnterVillage()
    Test:WaitSeconds(0.5)
    local steered, before = Play.Record("Steer"), hero.actor.position
    Test:Drag(135, 135, 235, 135, 30)
    Test:Near(steered[1], {1, 0}, 0.05)
    Test:Near(steered[#steered], {0, 0})
    local after = hero.actor.position
    assert(math.abs(after.x - before.x) + math.abs(after.z - before.z) > 1)
end)

Test:Case("letters and arrows steer together, but not while the player types", function()
    local steered = Play.Record("Steer")
    Test:Key("W", true)
    Test:Wait(2)
    Test:Press("Left")
    Test:Key("W", false)
    Test:Wait(2)
    Test:Near(steered, {{0, 1}, {-0.707, 0.707}, {0, 1}, {0, 0}}, 0.001)

    local field = UIManager:AddChildI(Panels.Get("Hud/Joystick"), "prefab", "Parts/Field")
    field.isSelected = true
    Test:Press("W")
    Test:Press("N")
    Test:Equal({#steered, Panels.Get("Windows/Compass")}, {4})
    field.active = false
end)

Test:Case("the compass opens by its key, and its pad moves the pin", function()
    Play.Teleport(0, -30)
    Test:Press("N")
    local window = Panels.Get("Windows/Compass").Window
    local x, y = Test:ToScreen(window.Pad)
    Test:Drag(x, y, x + 100, y)
    Test:Wait()
    Test:Equal(window.Distance.text, "50 paces")
    Test:Press("N")
    Test:Equal({Panels.Get("Windows/Compass"), Test:Inspect("DirTemp1")}, {})
end)
