-- needs: example
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Play = dofile("Support/Play.lua")

local function AddWindow(name, x)
    Test:Write("BuiltIn/UI/Windows/" .. name .. ".json", ([[{"template": "UI/Parts/Panel",
        "children": [{"name": "Window", "template": "UI/Parts/Window", "position": [%d, 0]}]}]]):format(x))
    Panels.AddWindow(name, {})
end

local kTokenSize = 50 -- of the fair's numbers
local kArrowsApart = (36 + 24) / 2 -- half the sizes of the compass's two arrows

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

Test:Case("the bestiary's own world closes the other windows; one opened above it is clicked", function()
    Events.Emit("Toggle", "Fair")
    Test:WaitSeconds(0.7)
    Events.Emit("Toggle", "Bestiary")
    Test:WaitSeconds(0.7)
    Test:Equal(Panels.Get("Windows/Fair"), nil)

    Events.Emit("Toggle", "Fair")
    Test:WaitSeconds(0.7)
    local fair, bestiary = Panels.Get("Windows/Fair"), Panels.Get("Windows/Bestiary")
    assert(fair.depth > bestiary.depth)
    local folk = fair.Window.Folk
    Test:ClickOn(folk.Next)
    Test:Equal(folk.Sign.text, "Knight")
    Events.Emit("Toggle", "Fair")
    Events.Emit("Toggle", "Bestiary")
    Test:WaitSeconds(0.7)
end)

Test:Case("a menu button's tip names its window in words", function()
    Test:MovePointer(Test:ToScreen(MenuButton("SignIn")))
    Test:Wait(2)
    Test:Equal(Test:Field("UIRoot/Tooltip/Layer/Row/lblTmp", "UILabel", "text"), "[f7c548]Sign in")
    Test:MovePointer(0, 0)
    Test:Wait(2)
end)

-- The places of the active children of an object, in its own space.
local function Places(parent, path)
    parent = Game:FindChild(parent, path)
    local places = {}
    for _, child in ipairs(Test:Inspect(parent).children) do
        local object = Test:Inspect(Game:FindChild(parent, child))
        if object.activeInTree then
            table.insert(places, object.localPosition)
        end
    end
    return places
end

local function Apart(a, b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
end

Test:Case("the fair's ring shows all its seven numbers, none over another", function()
    Events.Emit("Toggle", "Fair")
    Test:WaitSeconds(0.7)
    local tokens = Places(Panels.Get("Windows/Fair").Window.Numbers.Ring, "Tokens")
    Test:Equal(#tokens, 7)
    for first = 1, #tokens do
        for second = first + 1, #tokens do
            assert(Apart(tokens[first], tokens[second]) > kTokenSize, "two numbers overlap")
        end
    end
    Events.Emit("Toggle", "Fair")
    Test:WaitSeconds(0.7)
end)

Test:Case("the compass's arrows keep to rings of their own", function()
    Events.Emit("Toggle", "Compass")
    Test:Wait(3)
    local dial = Panels.Get("Windows/Compass").Window.Dial
    local function Radii(path)
        local radii = {}
        for _, place in ipairs(Places(dial, path)) do
            table.insert(radii, math.sqrt(place.x ^ 2 + place.y ^ 2))
        end
        return radii
    end
    local toPin, toMonsters = Radii("ToPin"), Radii("ToMonsters")
    Test:Equal(#toPin, 1)
    assert(#toMonsters > 0)
    for _, radius in ipairs(toMonsters) do
        assert(radius - toPin[1] > kArrowsApart, "an arrow to a monster lies over the pin's")
    end
    Events.Emit("Toggle", "Compass")
    Test:Wait(2)
end)

-- The rows of the menu bar share its buttons evenly: none is left alone in a row below a full one.
Test:Case("the menu bar's rows hold as many buttons as each other, or one fewer", function()
    local buttons = Panels.Get("Hud/MenuBar").Buttons
    for _, size in ipairs({{2340, 1080, {11}}, {1280, 720, {6, 5}}, {1024, 768, {6, 5}}}) do
        Game:SetResolution(size[1], size[2], false)
        Test:Wait(3)
        local rows, counts = {}, {}
        for _, button in ipairs(Game:GetChildren(buttons)) do
            local y = math.floor(button.wordPos.y + 0.5)
            if not rows[y] then
                rows[y] = #counts + 1
                counts[#counts + 1] = 0
            end
            counts[rows[y]] = counts[rows[y]] + 1
        end
        Test:Equal(counts, size[3], ("%dx%d"):format(size[1], size[2]))
    end
    Game:SetResolution(1280, 720, false)
    Test:Wait(3)
end)

Test:Case("the menu bar keeps clear of the hero's card on a narrow screen", function()
    local buttons, card = Panels.Get("Hud/MenuBar").Buttons, Panels.Get("Hud/Status").Card
    Game:SetResolution(960, 720, false)
    Test:Wait(3)
    local scale = 1 -- the panels keep 720 units of height in view
    local cardRight = Test:ToScreen(card) + scale * card.width / 2
    assert(Test:ToScreen(buttons.Character) - scale * buttons.Character.width / 2 > cardRight)
end)
