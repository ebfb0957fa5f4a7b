-- needs: example
local Bag = Import("Windows/Bag")
local Events = Import("Core/Events")
local Items = Import("Data/Items")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")
local Play = dofile("Support/Play.lua")

local kBladeEnd = 1.05 -- along the weapon's y axis

local function Open(window)
    Events.Emit("Toggle", window)
    Test:WaitSeconds(0.8)
    return Panels.Get("Windows/" .. window).Window
end

Test:Case("loot goes into the bag, where it is dragged about, worn and eaten", function()
    local hero = Play.EnterVillage()
    local sheet, slots = Open("Character"), Open("Bag").Slots
    Events.Emit("Looted", Items.Apple)
    Test:Equal(slots.Slot2.Icons.Count.text, "4")

    local x, y = Test:ToScreen(slots.Slot1)
    local toX, toY = Test:ToScreen(slots.Slot13)
    Test:Drag(x, y, toX, toY, 5)
    assert(Bag.stacks[13].item == Items.Helmet and not slots.Slot1.Icons.visible)

    -- A bare head is nothing to carry.
    Test:ClickOn(slots.Slot13)
    Test:Equal({Outfit.worn.head, Bag.stacks[1], Bag.stacks[13], slots.Slot13.Icons.visible},
        {Items.Helmet, nil, nil, false})
    Test:Equal(sheet.head.Icon.img, "IconHelmet")

    hero.health = 90
    Test:ClickOn(slots.Slot2)
    Test:ClickOn(slots.Slot2)
    Test:Equal({hero.health, Bag.stacks[2].count}, {100, 3}, "only one apple was needed")
    Panels.Close("Windows/Bag")
    Panels.Close("Windows/Character")
end)

Test:Case("the character sheet gives back all that it takes", function()
    Test:Wait(2)
    local textures = Test:TemporaryTextures()
    for _ = 1, 200 do
        Events.Emit("Toggle", "Character")
        Panels.Close("Windows/Character")
        Test:Wait()
    end
    Test:Wait()
    Test:Equal({Test:TemporaryTextures(), Test:Inspect("ModelViewSpace")}, {textures})
    -- The first slot is at 50, and the sheet moves its camera towards the weapon by 0.35.
    Test:Near(Open("Character").Viewer:GetCamera().position.x, 50.35, 0.01, "the first slot")
    Panels.Close("Windows/Character")
end)

-- How far to the side of the double's middle the point lies, as the sheet's camera sees it.
local function Aside(point, double, camera)
    local middle, eye = double.position, camera.position
    local sightX, sightZ = middle.x - eye.x, middle.z - eye.z
    local length = math.sqrt(sightX ^ 2 + sightZ ^ 2)
    return ((point.x - middle.x) * -sightZ + (point.z - middle.z) * sightX) / length
end

Test:Case("the double on the character sheet holds the axe out to his side, not across him", function()
    Events.Emit("Equip", Items.Axe)
    local viewer = Open("Character").Viewer
    local double = Game:FindChild(Test:Object("ModelViewSpace"), "Hero")
    local axe = Game:FindChild(double:GetBone("WuQi_R"), "Axe(Clone)")
    local tip = Test:Spawn(('{"name": "Tip", "position": [0, %g, 0]}'):format(kBladeEnd), axe)
    local hand = Aside(axe.position, double, viewer:GetCamera())
    local blade = Aside(tip.position, double, viewer:GetCamera())
    assert(hand * blade > 0 and math.abs(blade) > math.abs(hand), "the blade crosses his body")
    Panels.Close("Windows/Character")
    Events.Emit("Equip", Items.Sword)
end)

Test:Case("everything at the fair moves and calls back", function()
    local fair = Open("Fair")
    for _, button in ipairs({fair.Prizes.Down, fair.Numbers.Turn, fair.Folk.Next, fair.Toss.Throw}) do
        Test:ClickOn(button)
    end
    local coin = fair.Toss.Flight.Coin
    local frame = coin.img
    Test:Wait(2)
    assert(coin.img ~= frame and coin:IsPlaying() and not fair.Toss.Throw.isEnabled)
    Test:WaitUntil(function() return fair.Toss.Throw.isEnabled end, 3)
    Test:Equal({fair.Prizes.Sign.text, fair.Numbers.Sign.text, fair.Folk.Sign.text},
               {"Gold coin", "Lucky number 2", "Knight"})
end)

Test:Case("an apple at full health is kept, and the bag says why for a moment", function()
    local hero = Import("World/Creatures").hero
    hero.health = hero.maxHealth
    local window = Open("Bag")
    local index
    for slot, stack in pairs(Bag.stacks) do
        index = stack.item == Items.Apple and slot or index
    end
    local count, hint = Bag.stacks[index].count, window.Hint.text
    Test:ClickOn(window.Slots["Slot" .. index])
    Test:Equal({Bag.stacks[index].count, window.Hint.text}, {count, "You are at full\nhealth already."})
    Test:WaitSeconds(3)
    Test:Equal(window.Hint.text, hint)
    Panels.Close("Windows/Bag")
    Test:WaitSeconds(0.8)
end)
