-- needs: example graphics
-- The game from its start to its end. Only input drives it; the modules are there to be looked at.
-- With VESK_SCREENSHOTS naming a folder, the picture of each stage is saved there.
local Play = dofile("Support/Play.lua")
local Bag = Import("Windows/Bag")
local Combat = Import("Fight/Combat")
local Creatures = Import("World/Creatures")
local Items = Import("Data/Items")
local Opening = Import("World/Opening")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")
local Quest = Import("Fight/Quest")

local kWidth, kHeight = 1280, 720
local kSamples = 20 -- along each side of an area
local kPopInSeconds = 1

local kColors = {
    grass = function(c) return c.g > 1.15 * c.r and c.g > 1.3 * c.b end,
    paper = function(c) return c.r > 0.85 and c.g > 0.75 and c.b > 0.55 end,
    red = function(c) return c.r > 0.65 and c.r > 1.25 * c.g and c.r > 2.2 * c.b end,
    gold = function(c) return c.r > 0.8 and c.g > 0.55 and c.b < 0.6 end,
    frame = function(c) return c.r < 0.35 and c.g < 0.35 and c.b > c.g end,
}

local hero
local pictures = 0

-- Only the frames that are looked at are drawn: two, as creatures that were not seen do not animate.
local function Draw(stage)
    Test:SetDrawing(true)
    Test:Wait(2)
    Test:SetDrawing(false)
    pictures = pictures + 1
    local folder = os.getenv("VESK_SCREENSHOTS")
    if folder then
        Test:Screenshot(("%s/%02d-%s.png"):format(folder, pictures, stage))
    end
end

-- At least that share of an area has the colour: one around the object, or else the whole screen.
local function ExpectColor(color, least, object, width, height)
    local x, y = kWidth / 2, kHeight / 2
    if object then
        x, y = Test:ToScreen(object)
    end
    local hits = 0
    for sample = 0, kSamples * kSamples - 1 do
        local across, up = (sample % kSamples + 0.5) / kSamples, (sample // kSamples + 0.5) / kSamples
        local pixel = Test:Pixel(x + (across - 0.5) * (width or kWidth), y + (up - 0.5) * (height or kHeight))
        hits = hits + (kColors[color](pixel) and 1 or 0)
    end
    local share = hits / kSamples ^ 2
    assert(share >= least, ("only %.2f of the area is %s"):format(share, color))
end

local function OpenByKey(key, name)
    Test:Press(key)
    Test:WaitSeconds(kPopInSeconds)
    return Panels.Get("Windows/" .. name).Window
end

local function Close(window)
    Test:ClickOn(window.Close)
    Test:WaitSeconds(kPopInSeconds)
end

local function WaitForStop()
    Test:Wait(3)
    Test:WaitUntil(function() return not hero.actor.bMoving end, 30)
end

local function TalkToElder()
    Test:ClickOn(Play.Creature("Elder Rowan").actor:GetBone("Chest"))
    local box = Panels.Get("Hud/Dialogue").Box
    Test:WaitSeconds(4)
    return box
end

local function Task()
    local card = Panels.Get("Hud/QuestTracker").Card
    return card.active and card.Task.text
end

local function SlotOf(item)
    for index, stack in pairs(Bag.stacks) do
        if stack.item == item then
            return "Slot" .. index
        end
    end
end

-- One that stands behind the heads-up display is approached by a click on the ground.
local function ClickTowards(creature)
    local x, y = Test:ToScreen(creature.actor:GetBone("Chest"))
    Test:Click(math.max(300, math.min(x, 980)), math.max(180, math.min(y, 560)))
end

-- Attacks the nearest monster with a click, and tries the skills in turn.
local function FightUntil(isOver)
    local keys = {"2", "3", "4", "6"}
    for round = 1, 100 do
        if isOver() then
            return
        end
        assert(hero.health > 0, "the hero was beaten")
        local nearest = Combat.Targets(hero, {radius = 20})[1]
        Test:Press(hero.health < hero.maxHealth - 45 and round % 2 == 0 and "5" or keys[round % #keys + 1])
        Test:WaitSeconds(0.4)
        if nearest and Combat.IsAlive(nearest) then
            ClickTowards(nearest)
        end
        Test:WaitSeconds(0.9)
    end
    error("the fight never ends")
end

Test:Case("log in", function()
    local window = Panels.Get("Flow/Login").Window
    Test:SetDrawing(false)
    Test:Wait()
    Test:Type("Ada")
    Draw("login")
    ExpectColor("frame", 0.4, window, 300, 300)
    Test:ClickOn(window.Enter)
    hero = Test:WaitUntil(function() return Creatures.hero end)
    Test:Equal(hero.name, "Ada")
end)

Test:Case("fly over the village", function()
    Test:WaitSeconds(2.5)
    assert(Opening.IsPlaying())
    Draw("flight")
    ExpectColor("grass", 0.25)
    Test:WaitUntil(function() return not Opening.IsPlaying() end)
    Test:Equal(Task(), "Talk to Elder Rowan")
end)

Test:Case("walk up to the elder, and take his quest", function()
    Test:Click(540, 500)
    WaitForStop()
    local box = TalkToElder()
    Test:Equal({box.Lines.Line2.text, Task()},
               {"Goblins have made camp north of the gate.", "Clear the camp: 0 of 4"})
    Draw("talk")
    ExpectColor("paper", 0.5, box, 560, 110)
    Test:ClickOn(box)
    Test:Equal(Panels.Get("Hud/Dialogue"), nil)
end)

Test:Case("find the way by the map", function()
    local window = OpenByKey("M", "Map")
    Test:ClickOn(window.Route.Errand)
    Test:WaitSeconds(0.5)
    Draw("map")
    ExpectColor("grass", 0.4, window.Land, 440, 440)
    Close(window)
    Test:WaitUntil(function() return Combat.Targets(hero, {radius = 5})[1] end, 20)
    assert(hero.actor.position.z > 20, "the hero is not beyond the gate")
end)

Test:Case("clear the camp", function()
    local used = Play.Record("SkillUsed")
    Test:ClickOn(Panels.Get("Hud/SkillBar").Buttons.whirl)
    Test:WaitSeconds(0.25)
    Draw("fight")
    ExpectColor("red", 0.3, hero.actor, 300, 140)
    FightUntil(function() return Quest.stage == "cleared" end)
    local skills = {}
    for _, call in ipairs(used) do
        skills[call[1].id] = true
    end
    assert(skills.attack and skills.whirl and skills.fan and skills.bolt and skills.dash)
    Test:Equal({hero.level, Task()}, {2, "Return to Elder Rowan"})
end)

Test:Case("collect the loot, and put it on", function()
    Test:WaitSeconds(1.5)
    Draw("loot")
    ExpectColor("gold", 0.3, Panels.Get("Hud/Status").Experience, 400, 4)
    Test:WaitUntil(function() return SlotOf(Items.Armour) and SlotOf(Items.Axe) end)
    local power, window = Outfit.Power(), OpenByKey("B", "Bag")
    for _, item in ipairs({Items.Armour, Items.Axe, Items.Helmet}) do
        Test:ClickOn(window.Slots[SlotOf(item)])
        assert(Outfit.worn[item.slot] == item, item.name)
    end
    assert(Outfit.Power() > power and SlotOf(Items.Sword))
    Test:WaitSeconds(1)
    Draw("bag")
    ExpectColor("frame", 0.6, window, 340, 340)
    Close(window)
end)

Test:Case("bring the news home", function()
    local window = OpenByKey("M", "Map")
    local x, y = Test:ToScreen(window.Route.Errand)
    Test:Click(x - 3, y - 14)
    Close(window)
    WaitForStop()
    local box = TalkToElder()
    Draw("reward")
    ExpectColor("paper", 0.5, box, 560, 110)
    Test:Equal({box.Lines.Line2.text, Task(), hero.level}, {"Here is the ring, as I promised.", false, 3})
    assert(SlotOf(Items.Ring))
    Test:ClickOn(box)
end)

Test:Case("confirm the quit", function()
    Test:RequestQuit()
    Test:WaitSeconds(kPopInSeconds)
    local window = Panels.Get("Windows/Quit").Window
    Draw("quit")
    ExpectColor("red", 0.4, window.Leave, 100, 30)
    Test:ExpectQuit()
    Test:ClickOn(window.Leave)
    error("the game goes on")
end)
