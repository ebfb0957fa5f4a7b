-- needs: example
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Play = dofile("Support/Play.lua")

local function AddWindow(name, x)
    Test:Write("BuiltIn/UI/Windows/" .. name .. ".json", ([[{"template": "UI/Parts/Panel",
        "children": [{"name": "Window", "template": "UI/Parts/Window", "position": [%d, 0]}]}]]):format(x))
    Panels.AddWindow(name, {})
end

local function MenuButton(window)
    return Panels.Get("Hud/MenuBar").Buttons[window]
end

Test:Case("the loading screen covers the way to the village", function()
    local covered
    Events.On("WorldReady", function() covered = Panels.Get("Flow/Loading").visible end)
    Play.EnterVillage()
    Test:Wait(3)
    assert(covered)
    Test:Equal({UIManager:TopState(), Panels.Get("Flow/Loading")}, {"Game"})
end)

Test:Case("the quit dialog opens from the menu bar and from the window's close button", function()
    Test:MovePointer(Test:ToScreen(MenuButton("Quit")))
    Test:Wait(2)
    assert(Test:Inspect("UIRoot/Tooltip"))
    Test:ClickOn(MenuButton("Quit"))
    Test:WaitSeconds(0.2)
    Test:Equal(Test:Inspect("UIRoot/Tooltip"), nil)
    Test:ClickOn(Panels.Get("Windows/Quit").Window.Stay)
    Test:Equal(Panels.Get("Windows/Quit"), nil)

    Test:RequestQuit()
    Test:WaitSeconds(0.2)
    Test:ClickOn(Panels.Get("Windows/Quit").Window.Close)
    Test:Equal(Panels.Get("Windows/Quit"), nil)
end)

Test:Case("windows pop in, rise when clicked and close", function()
    AddWindow("Left", -200)
    AddWindow("Right", 200)
    Events.Emit("Toggle", "Left")
    Events.Emit("Toggle", "Right")
    Test:WaitSeconds(0.7)
    local left, right = Panels.Get("Windows/Left"), Panels.Get("Windows/Right")
    assert(left.depth < right.depth)
    Test:ClickOn(left.Window)
    assert(left.depth > right.depth)

    Test:ClickOn(left.Window.Close)
    Events.Emit("Toggle", "Right")
    Events.Emit("Toggle", "Right")
    Test:WaitSeconds(0.7)
    Test:Equal({Panels.Get("Windows/Right").visible, Panels.Get("Windows/Left")}, {true})
end)

Test:Case("the menu bar keeps clear of the hero's card on a narrow screen", function()
    local buttons, card = Panels.Get("Hud/MenuBar").Buttons, Panels.Get("Hud/Status").Card
    Game:SetResolution(960, 720, false)
    Test:Wait(3)
    local scale = 960 / 1280
    local cardRight = Test:ToScreen(card) + scale * card.width / 2
    assert(Test:ToScreen(buttons.Character) - scale * buttons.Character.width / 2 > cardRight)
end)
