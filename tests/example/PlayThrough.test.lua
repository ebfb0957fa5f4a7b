-- needs: example graphics
-- The game from its start to its end. Only input drives it; the modules are there to be looked at.
-- With VESK_SCREENSHOTS naming a folder, the picture of each stage is saved there.
-- VESK_PLAY_BY=touch plays it as on a phone: fingers only, with no pointer moves and no keys.
-- VESK_PLAY_SCREEN=WIDTHxHEIGHT sets the size of the screen.
local Play = dofile("Support/Play.lua")
local Bag = Import("Windows/Bag")
local Combat = Import("Fight/Combat")
local Hero = Import("World/Hero")
local Creatures = Import("World/Creatures")
local Items = Import("Data/Items")
local Opening = Import("World/Opening")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")
local Quest = Import("Fight/Quest")
local Settings = Import("Windows/Settings")
local Shadows = Import("World/Shadows")
local Tooltip = Import("Hud/Tooltip")
local View = Import("World/View")

local kByTouch = os.getenv("VESK_PLAY_BY") == "touch"
local kWidth, kHeight = (os.getenv("VESK_PLAY_SCREEN") or "1280x720"):match("^(%d+)x(%d+)$")
kWidth, kHeight = assert(tonumber(kWidth), "VESK_PLAY_SCREEN"), tonumber(kHeight)
-- The interface keeps 720 units of height, and at least 960 across, in view; the world scales with
-- the height.
local kUiScale, kWorldScale = kHeight / math.max(960 * kHeight / kWidth, 720), kHeight / 720
local kSamples = 20 -- along each side of an area
local kPopInSeconds = 1
local kStickReach = 60 -- pixels from the middle of the joystick, at the design size
local kElderReach = 4
local kBesideFeet = 80 -- pixels right of the elder's feet, at the design size
local kWindowBorder = 8 -- of a window's frame, in the units of the interface

local kColors = {
    grass = function(c) return c.g > 1.15 * c.r and c.g > 1.3 * c.b end,
    paper = function(c) return c.r > 0.85 and c.g > 0.75 and c.b > 0.55 end,
    red = function(c) return c.r > 0.65 and c.r > 1.25 * c.g and c.r > 2.2 * c.b end,
    gold = function(c) return c.r > 0.8 and c.g > 0.55 and c.b < 0.6 end,
    frame = function(c) return c.r < 0.35 and c.g < 0.35 and c.b > c.g end,
}

local hero
local pictures = 0

local function Tap(x, y)
    Test:Touch(0, x, y, true)
    Test:Wait()
    Test:Touch(0, x, y, false)
    Test:Wait()
end

-- A click, or a tap.
local function Point(x, y)
    if kByTouch then
        Tap(x, y)
    else
        Test:Click(x, y)
    end
end

-- By touch, what takes the press is measured against the least size for a finger: the object, or
-- the one given.
local function PointAt(object, target)
    if kByTouch then
        Play.ExpectReach(target or object)
    end
    Point(Test:ToScreen(object))
end

-- A key, or a tap on the button that it stands for.
local function Use(key, button)
    if kByTouch then
        PointAt(button)
    else
        Test:Press(key)
    end
end

local function UseSkill(id, key)
    Use(key, Panels.Get("Hud/SkillBar").Buttons[id])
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

-- Only the frames that are looked at are drawn: two, as creatures that were not seen do not animate.
-- What follows the stage's name, if anything, is a colour that the picture must show, as above.
local function Draw(stage, ...)
    Test:SetDrawing(true)
    Test:Wait(2)
    Test:SetDrawing(false)
    pictures = pictures + 1
    local folder = os.getenv("VESK_SCREENSHOTS")
    if folder then
        Test:Screenshot(("%s/%02d-%s.png"):format(folder, pictures, stage))
    end
    Test:Equal(Play.UnderDisplay(), {}, stage .. ": names and bubbles under the display")
    Test:Equal(Play.SmallTexts(), {}, stage .. ": texts under the least size")
    Test:Equal(Play.Buried(), {}, stage .. ": buttons under a window or the dialogue")
    if select("#", ...) > 0 then
        ExpectColor(...)
    end
end

local function Open(key, name)
    Use(key, Panels.Get("Hud/MenuBar").Buttons[name])
    Test:WaitSeconds(kPopInSeconds)
    return Panels.Get("Windows/" .. name).Window
end

-- By touch, everything that a finger may press in the window is measured first. No text may run
-- into the window's border.
local function Close(window)
    if kByTouch then
        Test:Equal(Play.SmallTargets(window), {}, window.Title.text .. ": under the least size")
    end
    Test:Equal(Play.TextsOnBorder(window, kWindowBorder), {}, window.Title.text .. ": texts on the border")
    PointAt(window.Close)
    Test:WaitSeconds(kPopInSeconds)
end

local function WaitForStop()
    Test:Wait(3)
    Test:WaitUntil(function() return not hero.actor.bMoving end, 30)
end

local function TalkToElder(seconds)
    local x, y = Test:ToScreen(Play.Creature("Elder Rowan").actor:GetBone("Chest"))
    Test:Equal(Play.CoveredAt(x, y), {}, "Elder Rowan under the display")
    Point(x, y)
    local box = Panels.Get("Hud/Dialogue").Box
    Test:WaitSeconds(seconds or 4)
    return box
end

-- Fingers that come down together, move in even steps, and lift: each goes from its first place to
-- its second.
local function Gesture(from, to)
    local steps = 12
    for step = 0, steps + 1 do
        for finger, start in ipairs(from) do
            local share = math.min(step / steps, 1)
            local x, y = start[1] + (to[finger][1] - start[1]) * share, start[2] + (to[finger][2] - start[2]) * share
            Test:Touch(finger - 1, x, y, step <= steps)
        end
        Test:Wait()
    end
    Test:Wait()
end

local function DragRightButton(x, y, dx, dy)
    Test:MovePointer(x, y)
    Test:Wait()
    Test:Button(1, true)
    Test:Wait()
    Test:MovePointer(x + dx, y + dy)
    Test:Wait()
    Test:Button(1, false)
    Test:Wait()
end

-- A finger held on it, or the pointer resting there, shows its note; the finger lifts.
local function ShowNote(widget, stage)
    local x, y = Test:ToScreen(widget)
    if kByTouch then
        Test:Touch(0, x, y, true)
    else
        Test:MovePointer(x, y)
    end
    Test:WaitSeconds(1.5)
    local shown = Tooltip.Shown()
    Draw(stage)
    if kByTouch then
        Test:Touch(0, x, y, false)
    else
        Test:MovePointer(0.5 * kWidth, 0.45 * kHeight)
    end
    Test:WaitSeconds(kPopInSeconds)
    return shown
end

local function Place()
    local position = hero.actor.position
    return {x = position.x, z = position.z}
end

local function Turned(from)
    return (View.Yaw() - from + 180) % 360 - 180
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
local function PointTowards(creature)
    local x, y = Test:ToScreen(creature.actor:GetBone("Chest"))
    Point(math.max(0.24 * kWidth, math.min(x, 0.76 * kWidth)), math.max(0.25 * kHeight, math.min(y, 0.78 * kHeight)))
end

-- Walks by the joystick, aiming it at the target from time to time, until it is that near.
local function SteerTo(target, reach)
    local stick = Game:GetChildren(Panels.Get("Hud/Joystick"))[1]
    local centreX, centreY = Test:ToScreen(stick)
    Test:Touch(0, centreX, centreY, true)
    Test:Wait()
    for _ = 1, 200 do
        local here, there = hero.actor.position, target.position
        if math.sqrt((here.x - there.x) ^ 2 + (here.z - there.z) ^ 2) < reach then
            break
        end
        local fromX, fromY = Test:ToScreen(hero.actor)
        local toX, toY = Test:ToScreen(target)
        local length = math.max(math.sqrt((toX - fromX) ^ 2 + (toY - fromY) ^ 2), 1)
        local reachInPixels = kStickReach * kUiScale
        Test:Touch(0, centreX + (toX - fromX) / length * reachInPixels,
                   centreY + (toY - fromY) / length * reachInPixels, true)
        Test:WaitSeconds(0.1)
    end
    Test:Touch(0, centreX, centreY, false)
    Test:Wait()
end

local function WalkToElder()
    local elder = Play.Creature("Elder Rowan").actor
    if kByTouch then
        local steered = Play.Record("Steer")
        SteerTo(elder, kElderReach)
        assert(#steered > 1, "the joystick did not steer")
    else
        local x, y = Test:ToScreen(elder)
        Test:Click(x + kBesideFeet * kWorldScale, y) -- the ground a step to his side
    end
end

-- Attacks the nearest monster with a click, and tries the skills in turn.
local function FightUntil(isOver)
    local skills = {{"whirl", "2"}, {"fan", "3"}, {"bolt", "4"}, {"dash", "6"}}
    for round = 1, 100 do
        if isOver() then
            return
        end
        assert(hero.health > 0, "the hero was beaten")
        local nearest = Combat.Targets(hero, {radius = 20})[1]
        local skill = skills[round % #skills + 1]
        if hero.health < hero.maxHealth - 45 and round % 2 == 0 then
            skill = {"heal", "5"}
        end
        -- Once the hero is free for it: a tap on a monster while it waits would cancel it.
        Test:WaitUntil(function() return hero.health <= 0 or Import("World/Hero").CanAct() end, 2)
        UseSkill(skill[1], skill[2])
        Test:WaitSeconds(0.4)
        if nearest and Combat.IsAlive(nearest) then
            PointTowards(nearest)
        end
        Test:WaitSeconds(0.9)
    end
    error("the fight never ends")
end

Test:Case("log in", function()
    Game:SetResolution(kWidth, kHeight, false)
    local window = Panels.Get("Flow/Login").Window
    Test:SetDrawing(false)
    Test:Wait()
    if kByTouch then
        PointAt(window.Name)
    end
    Test:Type("Ada")
    Draw("login", "frame", 0.4, window, 300 * kUiScale, 300 * kUiScale)
    PointAt(window.Enter)
    hero = Test:WaitUntil(function() return Creatures.hero end)
    Test:Equal(hero.name, "Ada")
end)

Test:Case("fly over the village", function()
    Test:WaitSeconds(2.5)
    assert(Opening.IsPlaying())
    Draw("flight", "grass", 0.25)
    Test:WaitUntil(function() return not Opening.IsPlaying() end)
    Test:Equal(Task(), "Talk to Elder Rowan")
end)

-- The one the tracker names stands clear of the display, head to foot, where a tap finds him.
local function ExpectElderInSight(stage)
    local elder = Play.Creature("Elder Rowan").actor
    for _, part in ipairs({elder:GetBone("HeadTop"), elder:GetBone("Chest"), elder}) do
        local x, y = Test:ToScreen(part)
        assert(x > 0 and x < kWidth and y > 0 and y < kHeight, stage .. ": Elder Rowan is out of sight")
        Test:Equal(Play.CoveredAt(x, y), {}, stage .. ": Elder Rowan under the display")
    end
end

Test:Case("the elder stands in sight at arrival", function()
    ExpectElderInSight("arrival")
    Draw("arrival")
    Test:Equal({Task(), Play.ElderStack()}, {"Talk to Elder Rowan", {name = true, mark = true}},
               "arrival: the elder's name and mark")
end)

Test:Case("walk up to the elder, and take his quest", function()
    WalkToElder()
    WaitForStop()
    local box = TalkToElder(0.6)
    assert(not box.Lines.Line2.active, "the second line types already")
    Draw("typing")
    -- The first tap shows the lines whole; the second goes on, and only then is the errand taken.
    PointAt(box)
    Test:Wait(2)
    assert(Panels.Get("Hud/Dialogue"), "a tap while the lines type closed the dialogue")
    Test:Equal({box.Lines.Line3.active, box.Lines.Line2.text, Task()},
               {true, "Goblins have made camp north of the gate.", "Talk to Elder Rowan"})
    Draw("talk", "paper", 0.5, box, 560 * kUiScale, 110 * kUiScale)
    PointAt(box)
    Test:Equal({Panels.Get("Hud/Dialogue"), Task()}, {nil, "Clear the camp: 0 of 4"})
end)

Test:Case("turn and zoom the view by hand, with the hero standing still", function()
    -- Once the view has come back from the elder; the fingers go on the square beside the hero.
    Test:WaitUntil(function() return not View.camera.bDoMove end, 10)
    Test:WaitSeconds(1)
    local start, yaw, distance = Place(), View.Yaw(), View.camera.distance
    local x, y = kWidth / 2 + 0.2 * kHeight, 0.45 * kHeight
    local reach, near, far = 0.25 * kHeight, 0.12 * kHeight, 0.2 * kHeight
    if kByTouch then
        Gesture({{x, y}}, {{x + reach, y}})
        Gesture({{x - near, y}, {x + near, y}}, {{x - far, y}, {x + far, y}})
    else
        DragRightButton(x, y, 120, 120)
    end
    Test:Near(Place(), start, 0.05)
    assert(Turned(yaw) > 20, ("the view turned by %.1f degrees"):format(Turned(yaw)))
    assert(View.camera.distance < distance - 4, ("the view is %.1f away"):format(View.camera.distance))
    Draw("view")
    if kByTouch then
        Gesture({{x + reach, y}}, {{x, y}})
        Gesture({{x - far, y}, {x + far, y}}, {{x - near, y}, {x + near, y}})
    else
        DragRightButton(x + 120, y + 120, -120, -120)
    end
    Test:Near({Turned(yaw), View.camera.distance, Place()}, {0, distance, start}, 0.1)
end)

Test:Case("a note shows on a long press, and the lift does nothing else", function()
    local used = Play.Record("UseSkill")
    Test:Equal(ShowNote(Panels.Get("Hud/MenuBar").Buttons.Bag, "note"), "Bag")
    Test:Equal(ShowNote(Panels.Get("Hud/SkillBar").Buttons.whirl, "skill note"), "Whirlwind")
    Test:Equal({#used, Panels.Get("Windows/Bag"), Tooltip.Shown()}, {0, nil, nil})
end)

-- A finger that rests on a button with no note, as on a window's close button, still presses it,
-- and so does one that rolls a little as it lifts: nine tenths of the host's 2 mm, for a screen taken
-- for a phone's.
Test:Case("a resting or rolling finger still presses a button that has no note", function()
    if not kByTouch then
        return
    end
    local roll = 0.9 * 2 * math.min(kWidth, kHeight) / 68
    for _, press in ipairs({{0.8, 0}, {0.02, roll}}) do
        local seconds, travel = table.unpack(press)
        local x, y = Test:ToScreen(Open("B", "Bag").Close)
        Test:Touch(0, x, y, true)
        Test:WaitSeconds(seconds)
        Test:Touch(0, x + travel, y, false)
        Test:WaitSeconds(kPopInSeconds)
        Test:Equal(Panels.Get("Windows/Bag"), nil, ("%.1f s, %.0f px"):format(seconds, travel))
    end
end)

Test:Case("find the way by the map", function()
    local window = Open("M", "Map")
    PointAt(window.Route.Errand, window.Route)
    Test:WaitSeconds(0.5)
    Draw("map", "grass", 0.4, window.Land, 440 * kUiScale, 440 * kUiScale)
    Close(window)
    Test:WaitUntil(function() return Combat.Targets(hero, {radius = 5})[1] end, 20)
    assert(hero.actor.position.z > 20, "the hero is not beyond the gate")
end)

Test:Case("clear the camp", function()
    local used = Play.Record("SkillUsed")
    PointAt(Panels.Get("Hud/SkillBar").Buttons.whirl)
    Test:WaitSeconds(0.25)
    Draw("fight", "red", 0.3, hero.actor, 300 * kWorldScale, 140 * kWorldScale)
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
    Draw("loot", "gold", 0.3, Panels.Get("Hud/Status").Experience, 400 * kUiScale, 4 * kUiScale)
    Test:WaitUntil(function() return SlotOf(Items.Armour) and SlotOf(Items.Axe) end)
    local power, window = Outfit.Power(), Open("B", "Bag")
    Test:Equal(ShowNote(window.Slots[SlotOf(Items.Axe)], "item note"), Items.Axe.name)
    assert(Outfit.worn[Items.Axe.slot] ~= Items.Axe, "the long press put the axe on")
    for _, item in ipairs({Items.Armour, Items.Axe, Items.Helmet}) do
        PointAt(window.Slots[SlotOf(item)])
        assert(Outfit.worn[item.slot] == item, item.name)
    end
    assert(Outfit.Power() > power and SlotOf(Items.Sword))
    Test:WaitSeconds(1)
    Draw("bag", "frame", 0.6, window, 340 * kUiScale, 340 * kUiScale)
    Close(window)
end)

Test:Case("bring the news home", function()
    local window = Open("M", "Map")
    local x, y = Test:ToScreen(window.Route.Errand)
    Point(x - 3 * kUiScale, y - 14 * kUiScale)
    Close(window)
    WaitForStop()
    local box = TalkToElder()
    Draw("reward", "paper", 0.5, box, 560 * kUiScale, 110 * kUiScale)
    Test:Equal({box.Lines.Line2.text, Task(), hero.level}, {"Here is the ring, as I promised.", false, 3})
    assert(SlotOf(Items.Ring))
    PointAt(box)
end)

-- A finger has no keys to name: by touch the skill buttons carry none, nor do the notes. Played by
-- keys, they do.
local function ExpectKeysNamedOnlyForKeys()
    local named = not kByTouch
    for index, button in ipairs(Game:GetChildren(Panels.Get("Hud/SkillBar").Buttons)) do
        Test:Equal(button.Key.text, named and tostring(index) or "", button.name .. "'s key")
    end
    if not kByTouch then
        return
    end
    for _, button in ipairs({Panels.Get("Hud/MenuBar").Buttons.Bag, Panels.Get("Hud/SkillBar").Buttons.whirl}) do
        local x, y = Test:ToScreen(button)
        Test:Touch(0, x, y, true)
        Test:WaitSeconds(1.5)
        local texts = Test:Texts(Test:Object("Tooltip"))
        assert(#texts > 1, "no note")
        for _, shown in ipairs(texts) do
            assert(not shown.text:find("Key:"), shown.text)
        end
        Test:Touch(0, x, y, false)
        Test:WaitSeconds(kPopInSeconds)
    end
end

-- Two quick taps on the ground leap there: aside from the elder, who stands before him, and clear
-- of the chat below the middle of the screen.
local function LeapByDoubleTap()
    WaitForStop()
    local start, highest = Place(), 0
    local x, y = kWidth / 2 + 0.1 * kHeight, 0.32 * kHeight
    Point(x, y)
    Point(x, y)
    for _ = 1, 30 do
        highest = math.max(highest, hero.actor.position.y)
        Test:Wait()
    end
    WaitForStop()
    Test:WaitUntil(Hero.CanAct, 2) -- he has landed
    local here = Place()
    local length = math.sqrt((here.x - start.x) ^ 2 + (here.z - start.z) ^ 2)
    assert(highest > 1 and length > 1.5, ("the leap rose %.2f and went %.2f away"):format(highest, length))
end

-- The brightness of each of a grid of pixels around that point.
local function Brightness(x, y)
    local reach, steps, all = 0.04 * kHeight, 8, {}
    for across = -steps, steps do
        for up = -steps, steps do
            local pixel = Test:Pixel(x + across / steps * reach, y + up / steps * reach)
            table.insert(all, pixel.r + pixel.g + pixel.b)
        end
    end
    return all
end

-- A tap on the ground lights up the spot that the hero walks to.
local function ExpectMarkOfTap()
    WaitForStop()
    local x, y = kWidth / 2 + 0.12 * kHeight, 0.4 * kHeight
    Test:SetDrawing(true)
    Test:Wait()
    local before = Brightness(x, y)
    Point(x, y)
    Test:Wait()
    local after, lit = Brightness(x, y), 0
    Test:SetDrawing(false)
    for index, brightness in ipairs(after) do
        lit = lit + (brightness > before[index] + 0.3 and 1 or 0)
    end
    assert(lit / #after > 0.1, ("only %d of %d pixels lit up where the tap fell"):format(lit, #after))
    WaitForStop()
end

Test:Case("keys are named only for keys, a tap marks the spot, and a double tap leaps", function()
    ExpectKeysNamedOnlyForKeys()
    LeapByDoubleTap()
    ExpectMarkOfTap()
end)

-- The rows of the hero's card's menu and of its sub-menu take a finger, and the tap on the ground that
-- closes the menu walks nowhere.
local function UseTheCardsMenu()
    WaitForStop()
    PointAt(Panels.Get("Hud/Status").Card)
    Test:Wait(2)
    local menu = "UIRoot/RightPopup/RightList"
    local rows = {}
    for _, child in ipairs(Game:GetChildren(Test:Object(menu))) do
        if child.name == "Label" then
            table.insert(rows, child)
        end
    end
    PointAt(rows[2]) -- "Wield", whose sub-menu opens beside it
    Test:Wait(2)
    if kByTouch then
        Test:Equal(Play.SmallTargets(Test:Object(menu)), {}, "the card's menu")
    end
    Draw("card menu")
    local start = Place()
    Point(kWidth / 2 + 0.1 * kHeight, 0.4 * kHeight)
    Test:WaitSeconds(0.5)
    Test:Equal({Test:Inspect("RightList"), Place()}, {nil, start})
end

Test:Case("open the card's menu, and close it", UseTheCardsMenu)

Test:Case("pick a card at the fair", function()
    PointAt(Panels.Get("Hud/MenuBar").Buttons.Fair) -- it has no key
    Test:WaitSeconds(kPopInSeconds)
    local window = Panels.Get("Windows/Fair").Window
    local card = window.Fortune.Card
    PointAt(card, card.Back)
    Test:WaitSeconds(kPopInSeconds + 0.5)
    Draw("card", "paper", 0.5, card, 80 * kUiScale, 110 * kUiScale)
    Close(window)
end)

Test:Case("set the sound and the picture", function()
    local window = Open("O", "Settings")
    Draw("settings")
    PointAt(window.Sounds)
    PointAt(window.Volume)
    PointAt(window.SimpleShadows)
    PointAt(window.SimpleShadows)
    Test:Equal({Settings.sounds, Shadows.isProjected}, {false, false})
    Test:Near(Settings.volume, 0.5, 0.01)
    PointAt(window.Sounds)
    Close(window)
end)

-- The drop-down's rows take a finger; a tap on one chooses it.
local function ChooseInDropDown(window, choice)
    PointAt(window.Effects)
    Test:Wait(2)
    local list = Test:Object("Drop-down List")
    if kByTouch then
        Test:Equal(Play.SmallTargets(list), {}, "the drop-down's rows")
    end
    Draw("drop-down")
    local rows = {}
    for _, child in ipairs(Game:GetChildren(list)) do
        if child.name == "Row" then
            table.insert(rows, child)
        end
    end
    local x, y = Test:ToScreen(rows[choice])
    local width, height = Test:TargetSize(rows[choice])
    Point(x + width / 2, y - height / 2) -- a row hangs from its top left corner
    Test:Wait(2)
end

Test:Case("choose the effects in the settings", function()
    local window = Open("O", "Settings")
    ChooseInDropDown(window, 2)
    Test:Equal(Settings.effects, "Low")
    ChooseInDropDown(window, 1)
    Test:Equal(Settings.effects, "High")
    Close(window)
end)

-- The arrows turn the double a step at a tap.
local function TurnDoubleByTap()
    local window = Open("C", "Character")
    local double = Game:FindChild(Test:Object("ModelViewSpace"), "Hero")
    local facing = double.direction
    PointAt(window.Right)
    Test:WaitSeconds(0.5)
    local turned = (double.direction - facing + 180) % 360 - 180
    assert(math.abs(turned) > 30, ("the double turned by %.1f degrees"):format(turned))
    Draw("character turned")
    Close(window)
end

-- A tap on a side card of the album brings it to the middle, and so does a swipe.
local function BrowseAlbumByFinger()
    PointAt(Panels.Get("Hud/MenuBar").Buttons.Album) -- it has no key
    Test:WaitSeconds(kPopInSeconds)
    local window = Panels.Get("Windows/Album").Window
    local x, y = Test:ToScreen(window.Cards)
    local side = 200 * kUiScale
    Point(x + side, y)
    Test:WaitSeconds(0.5)
    Test:Equal(window.Name.text, "Elder Rowan")
    if kByTouch then
        Gesture({{x + side, y}}, {{x - side, y}})
    else
        Test:Drag(x + side, y, x - side, y, 12)
    end
    Test:WaitSeconds(0.5)
    Test:Equal(window.Name.text, "Tilda")
    Draw("album browsed")
    Close(window)
end

Test:Case("turn the double and browse the album by taps and swipes", function()
    TurnDoubleByTap()
    BrowseAlbumByFinger()
end)

Test:Case("look into the other windows of the menu bar", function()
    local elsewhere = {Bag = true, Map = true, Fair = true, Settings = true, Quit = true}
    for _, button in ipairs(Game:GetChildren(Panels.Get("Hud/MenuBar").Buttons)) do
        if not elsewhere[button.name] then
            PointAt(button)
            Test:WaitSeconds(kPopInSeconds)
            Draw(button.name:lower())
            Close(Panels.Get("Windows/" .. button.name).Window)
        end
    end
end)

Test:Case("confirm the quit", function()
    Test:RequestQuit()
    Test:WaitSeconds(kPopInSeconds)
    local window = Panels.Get("Windows/Quit").Window
    Draw("quit", "red", 0.4, window.Leave, 100 * kUiScale, 30 * kUiScale)
    Test:ExpectQuit()
    PointAt(window.Leave)
    error("the game goes on")
end)
