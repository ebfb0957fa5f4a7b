-- needs: example
local Play = dofile("Support/Play.lua")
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

Test:Case("the card's menu keeps Escape to itself, and its sub-menu changes the weapon", function()
    local function OpenMenu()
        Test:Click(120, 640, 1)
        Test:Wait(2)
    end
    OpenMenu()
    Test:Press("Escape")
    Test:Wait()
    Test:Equal({Test:Inspect("RightList"), Panels.Get("Windows/Quit")}, {})

    OpenMenu()
    Test:MovePointer(170, 600)
    Test:Wait(2)
    Test:Click(320, 590)
    Test:WaitSeconds(1)
    assert(Outfit.worn.weapon == Items.Axe)
    Test:Equal(Panels.Get("Hud/Status").Card.Power.text, tostring(Outfit.Power()))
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
    Test:Equal({#Test:Inspect(notices.Prompts).children, #Test:Inspect(notices.Toasts).children}, {2, 1})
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
