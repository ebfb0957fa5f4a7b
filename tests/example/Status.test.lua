-- needs: example
local Play = dofile("Support/Play.lua")
local Bag = Import("Windows/Bag")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Items = Import("Data/Items")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")

local hero

Test:Case("the card follows the hero's health, and a skill's button its cooldown", function()
    hero = Play.EnterVillage()
    Test:Wait(2)
    hero.health = hero.maxHealth / 2
    Events.Emit("Hurt", hero, hero.health, "normal")
    Test:Near(Panels.Get("Hud/Status").Card.Health.value, 0.5)

    local button = Panels.Get("Hud/SkillBar").Buttons.heal
    Test:ClickOn(button)
    Test:WaitSeconds(1.5)
    Test:Near(button.Sweep.fillAmount, 0.85, 0.02)
    Test:Equal(button.Seconds.text, "9")
    Test:SkipTime(10)
    Test:Wait(2)
    Test:Equal({button.Sweep.fillAmount, button.Seconds.text}, {0, ""})
end)

-- The middle of a row of the card's menu, or of its sub-menu, in pixels: rows hang from the top of
-- the list, as tall as the text and the space around it.
local function MenuRow(list, row)
    local x, top = Test:ToScreen(list)
    local space = Test:Field(list, "VUIRightList", "padding").y
    local text = Test:Field(list, "VUIRightList", "fontSize")
    return x, top - space - (row - 1) * (text + space) - text / 2
end

local function OpenMenu()
    Test:Click(120, 640, 1)
    Test:Wait(2)
    return Test:Object("RightList")
end

Test:Case("the card's menu keeps Escape to itself, and its sub-menu changes the weapon", function()
    OpenMenu()
    Test:Press("Escape")
    Test:Wait()
    Test:Equal({Test:Inspect("RightList"), Panels.Get("Windows/Quit")}, {})

    -- The sub-menu opens beside the row of "Wield", its top level with that row's text. Before the axe is
    -- found, that row is the sword in his hand, which does nothing.
    local function WieldFirst()
        local x, y = MenuRow(OpenMenu(), 2)
        Test:MovePointer(x, y)
        Test:Wait(2)
        Test:Click(x + 150, y - Test:Field("RightList", "VUIRightList", "padding").y)
        Test:WaitSeconds(0.5)
    end
    WieldFirst()
    Test:Equal(Outfit.worn.weapon, Items.Sword)
    if Test:Inspect("RightList") then
        Test:Press("Escape")
        Test:Wait()
    end
    Bag.Add(Items.Axe)
    WieldFirst()
    Test:WaitSeconds(1)
    assert(Outfit.worn.weapon == Items.Axe)
    Test:Equal({Bag.Has(Items.Axe), Bag.Has(Items.Sword)}, {false, true})
    Test:Equal(Panels.Get("Hud/Status").Card.Power.text, tostring(Outfit.Power()))
end)

Test:Case("the card's menu has rows for a finger, and the tap that closes it walks nowhere", function()
    local menu = OpenMenu()
    Test:Equal(Play.SmallTargets(menu), {})
    local walks = Play.Record("GroundClicked")
    local start = Creatures.hero.actor.position
    Test:Touch(0, 900, 200, true)
    Test:Wait()
    Test:Touch(0, 900, 200, false)
    Test:WaitSeconds(1)
    Test:Equal(Test:Inspect("RightList"), nil)
    assert(#walks == 1, "the tap was not on the ground")
    Test:Near(Creatures.hero.actor.position, start, 0.05)
    -- The next tap walks again.
    Test:Touch(0, 900, 200, true)
    Test:Wait()
    Test:Touch(0, 900, 200, false)
    Test:WaitSeconds(1)
    local here = Creatures.hero.actor.position
    assert((here.x - start.x) ^ 2 + (here.z - start.z) ^ 2 > 1, "the next tap did not walk")
end)

Test:Case("news scroll past, loot is listed, and a notice shows once", function()
    local notices = Panels.Get("Hud/Notices")
    for _ = 1, 2 do
        Events.Emit("News", "The inn is open.")
        Events.Emit("Looted", Items.Apple)
        Events.Emit("Notice", "Too far away")
    end
    local x = Test:Inspect("Marquee/Clip/Text").localPosition.x
    Test:WaitSeconds(0.5)
    Test:Near(x - Test:Inspect("Marquee/Clip/Text").localPosition.x, 45, 2)
    local toasts = #Test:Inspect(notices.Toasts).children + #Test:Inspect(notices.ToastsBelow).children
    Test:Equal({#Test:Inspect(notices.Prompts).children, toasts}, {2, 1})
end)

Test:Case("signing in gives one gift a day", function()
    local gifts = Play.Record("Looted")
    Events.Emit("Toggle", "SignIn")
    Test:WaitSeconds(0.8)
    local window = Panels.Get("Windows/SignIn").Window
    Test:ClickOn(window.Sign)
    Test:ClickOn(window.Sign)
    Test:Equal(#gifts, 1)
    assert(window.NextGift.text:find("%d%d:%d%d$"))
end)
