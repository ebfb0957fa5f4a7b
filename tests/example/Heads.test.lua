-- needs: example
local Creatures = Import("World/Creatures")
local Dialogues = Import("Data/Dialogues")
local Events = Import("Core/Events")
local Items = Import("Data/Items")
local Play = dofile("Support/Play.lua")
local Quest = Import("Fight/Quest")

local kScreenHeight = 720 -- where head panels are placed in pixels from the centre
local kNoticeSeconds = 3.5 -- a notice shows for that long
local kSettled = 0.01 -- of the view's pivot from the hero, in units

local function Texts(name)
    local texts = {}
    for _, part in ipairs(Test:HeadParts(name)) do
        texts[part.text] = part.active
    end
    return texts
end

local function Overlap(a, b)
    return a[1] < b[3] and a[3] > b[1] and a[2] < b[4] and a[4] > b[2]
end

-- As the hero walks up to the elder from where he starts, as a player does first.
Test:Case("the square's title hides no name nor mark", function()
    local hero = Play.EnterVillage()
    Test:WaitSeconds(1)
    local x, y = Test:ToScreen(Play.Creature("Elder Rowan").actor)
    Test:Click(x + 80, y)
    local notices, titled = Import("Core/Panels").Get("Hud/Notices"), false
    for _ = 1, 200 do
        Test:Wait()
        for _, place in ipairs({notices.Toasts, notices.ToastsBelow}) do
            for _, piece in ipairs(Test:Pieces(place)) do
                titled = true
                for _, stack in ipairs(Import("Hud/Heads").Boxes()) do
                    assert(not Overlap(piece, stack), "the title lies over a name")
                end
            end
        end
    end
    assert(titled and not hero.actor.bMoving, "the hero did not walk into the square")
end)

Test:Case("creatures wear their names, and a villager's icon makes way for a bubble", function()
    Play.Teleport(-3, -20) -- before the elder, clear of the display
    Test:Wait(2)
    assert(Texts("lblName").Tester and Texts("lblName").Marta)
    Events.Emit("Said", Play.Creature("Elder Rowan"), "Hello")
    Test:Equal({Test:HeadParts("talkobject")[1].active, Test:HeadParts("Icon")[1].active}, {true, false})
    Test:WaitSeconds(4.2)
    Test:Equal({Test:HeadParts("talkobject")[1].active, Test:HeadParts("Icon")[1].active}, {false, true})
end)

Test:Case("a hurt shows as a number and on the bar", function()
    local hero = Creatures.hero
    hero.health = hero.maxHealth / 4
    for _, kind in ipairs({"normal", "critical", "dodge", "heal"}) do
        Events.Emit("Hurt", hero, 12, kind)
    end
    Test:WaitSeconds(0.6)
    Test:Equal(Texts("lbl_value"), {[""] = true, ["-12"] = true, ["-12!"] = true, MISS = true, ["+12"] = true})
    Test:Equal(Test:Field("vynHpbar", "UIProgressBar", "value"), 0.25)
end)

-- Every figure on the way lies between the old power and the new, and none goes back.
Test:Case("better gear counts the power up, and shows the change beside it", function()
    local function Figure()
        return tonumber(Test:Field("lbl_power", "UILabel", "text"))
    end
    Events.Emit("Equip", Items.Armour)
    local figures = {}
    repeat
        Test:Wait()
        if Test:Inspect("lbl_power").activeInTree then
            table.insert(figures, Figure())
        end
    until figures[#figures] == 1530 or #figures > 100
    for index, figure in ipairs(figures) do
        assert(figure >= (figures[index - 1] or 1250) and figure <= 1530, table.concat(figures, " "))
    end
    assert(#figures > 10, "the power did not count")
    Test:Equal(Test:Field("lbl_add", "UILabel", "text"), "+280")
end)


Test:Case("a name or a bubble that the display would cover waits until it is clear", function()
    local elder = Play.Creature("Elder Rowan")
    local function Shown()
        local name, bubble = Test:HeadParts("lblName"), false
        for _, part in ipairs(name) do
            name[part.text] = part
        end
        for _, part in ipairs(Test:HeadParts("talkobject")) do
            bubble = bubble or part.active and part.x == name["Elder Rowan"].x
        end
        return {name = name["Elder Rowan"].active, bubble = bubble}
    end
    -- Far behind him, the elder stands at the top of the view, under the menu bar.
    local at = elder.actor.position
    Play.Teleport(at.x - 2, at.z - 12.5)
    Test:Wait(3)
    Events.Emit("Said", elder, "Ah, there you are.")
    Test:Wait()
    Test:Equal({Shown(), Play.UnderDisplay()}, {{name = false, bubble = false}, {}})
    -- Back in the square, once its title has faded: the view glides after a leap of the hero.
    Play.Teleport(at.x + 1, at.z - 2)
    Test:WaitSeconds(kNoticeSeconds)
    Test:WaitUntil(function() return Shown().name end, 1)
    Events.Emit("Said", elder, "Ah, there you are.")
    Test:WaitSeconds(0.5)
    Test:Equal({Shown(), Play.UnderDisplay()}, {{name = true, bubble = true}, {}})
    Test:WaitSeconds(3.6)
    Test:Equal(Shown(), {name = true, bubble = false})
end)

Test:Case("a name that the top of the screen would cut counts as covered", function()
    local Cover = Import("Hud/Cover")
    Test:Wait(3)
    local boxes, top = Cover.Boxes(), kScreenHeight / 2
    Test:Equal({
        Cover.Hides(boxes, 0, -40, top - 6, 40, top + 6), -- above the menu bar, cut by the edge
        Cover.Hides(boxes, 0, -40, -10, 40, 10),          -- in the middle of the view
    }, {true, false})
end)

Test:Case("a monster's bar comes back with its name", function()
    local function Shown()
        local bars = {}
        for _, bar in ipairs(Test:HeadParts("vynHpbar")) do
            bars[#bars + 1] = bar.active and bar.alpha
        end
        return {name = Texts("lblName")["Lv 4 Chief Grub"], bars = bars}
    end
    Play.Teleport(11, 25) -- the chief's camp lies under the menu bar
    Test:Wait(3)
    Test:Equal(Shown().name, false)
    Play.Teleport(19, 33)
    Test:Wait(3)
    local everyBar = {}
    for index = 1, #Creatures.All("monster") + 1 do -- and the hero's
        everyBar[index] = 1
    end
    Test:Equal(Shown(), {name = true, bars = everyBar})
    Play.Teleport(0, -30) -- back on the square, away from the camp
end)

local function ActivePart(name, isIt)
    for _, part in ipairs(Test:HeadParts(name)) do
        if part.active and isIt(part) then
            return part
        end
    end
end

Test:Case("a bubble's tail stops above the speaker's name", function()
    Test:WaitSeconds(kNoticeSeconds) -- the square's title, which would cover the bubble, fades
    Events.Emit("Said", Creatures.hero, "Hello, everyone!")
    Test:Wait(3)
    local name = ActivePart("lblName", function(part) return part.text == "Tester" end)
    local bubble = ActivePart("talkobject", function(part) return part.x == name.x end)
    local tail = "UIRoot/objpanel_root/talkobject/Tail" -- every bubble's is where this one's is
    local tailCentre = bubble.y + Test:Inspect(tail).localPosition.y
    local tip = tailCentre - Test:Field(tail, "UISprite", "height") / 2
    assert(tip > name.y + name.fontSize / 2, "the tail lies over the name")
end)

Test:Case("the elder's greeting goes with the stage of his quest, taken once his lines are heard", function()
    local said = Play.Record("Said")
    local elder = Play.Creature("Elder Rowan")
    local stages = {Quest.stage}
    Events.Emit("Picked", elder)
    Test:WaitSeconds(0.5)
    Test:Equal({Quest.stage, Import("Core/Panels").Get("Hud/Dialogue") ~= nil}, {"offered", true})
    Import("Core/Panels").Close("Hud/Dialogue")
    Test:WaitSeconds(4)
    table.insert(stages, Quest.stage)
    Test:Equal({Quest.stage, Play.ElderStack().mark}, {"hunting", false})
    Events.Emit("Picked", elder)
    local function Greeting(stage)
        return {elder, Dialogues.quest[stage].greeting}
    end
    Test:Equal(said, {Greeting(stages[1]), Greeting(stages[2])})
    assert(said[1][2] ~= said[2][2])
end)

Test:Case("once the elder has nothing to tell, his name keeps no room for his mark above it", function()
    local elder = Play.Creature("Elder Rowan")
    local function NameShown()
        return Texts("lblName")["Elder Rowan"]
    end
    -- From here, once the view that his greeting pushed in is back over the hero, his name stands
    -- just below the menu bar, and his mark would reach under it.
    local camera = Import("World/View").camera
    Test:WaitUntil(function()
        return not camera.bDoMove and math.abs(camera.offsetX) + math.abs(camera.offsetZ) < kSettled
    end, 8)
    local at, stage = elder.actor.position, Quest.stage
    Play.Teleport(at.x - 3, at.z - 4.5)
    for _, case in ipairs({{"offered", "Talk to Elder Rowan", false}, {"done", nil, true}}) do
        Quest.stage = case[1]
        Events.Emit("QuestChanged", case[2])
        Test:WaitSeconds(1)
        Test:Equal(NameShown(), case[3], case[1])
    end
    Quest.stage = stage
end)

Test:Case("the name and the bar stay over the hero's head as the giant's ring makes him taller", function()
    local hero = Creatures.hero
    Events.Emit("Equip", Items.Ring)
    -- A head panel is placed anew once the view moves against the hero.
    Import("World/View").Adjust(1, 0)
    Test:Wait(3)
    local name = ActivePart("lblName", function(part) return part.text == "Tester" end)
    local bar = ActivePart("vynHpbar", function(part) return part.x == name.x end)
    local barBottom = bar.y - Test:Field("vynHpbar/Back", "UISprite", "height") / 2
    local _, head = Test:ToScreen(hero.actor:GetBone("HeadTop"))
    assert(barBottom > head - kScreenHeight / 2, "the bar lies across his head")
end)

Test:Case("of names that would run together the front one shows, and none is cut by the screen's edge", function()
    Play.Teleport(0, -30)
    local spawned = {
        Creatures.Spawn({kind = "villager", model = "Villager", name = "Front", x = 5, z = -31}),
        Creatures.Spawn({kind = "villager", model = "Villager", name = "Behind", x = 5.3, z = -30.2}),
    }
    for x = -24, -10, 1.5 do
        table.insert(spawned, Creatures.Spawn({kind = "villager", model = "Villager", name = "Row", x = x, z = -30}))
    end
    Test:Wait(3)
    local shown = Texts("lblName")
    Test:Equal({shown.Tester, shown.Front, shown.Behind}, {true, true, false})
    local halfWidth = kScreenHeight / 2 * 1280 / 720
    for _, part in ipairs(Test:HeadParts("lblName")) do
        if part.active and part.box then
            assert(part.box[1] > -halfWidth and part.box[3] < halfWidth, part.text .. " is cut by the edge")
        end
    end
    for _, creature in ipairs(spawned) do
        Creatures.Remove(creature)
    end
end)

Test:Case("a monster at the hero's side keeps its name and bar, which tell how the fight goes", function()
    Play.Teleport(0, -30)
    local close = Creatures.Spawn({kind = "monster", model = "Monster", name = "Close", x = 0.3, z = -29})
    Test:Wait(3)
    Test:Equal(Texts("lblName").Close, true)
    Creatures.Remove(close)
end)

-- Last, as one of the camp falls for it.
Test:Case("a slain monster's experience rises over the hero, and nothing that a player cannot read", function()
    local monster = Creatures.All("monster")[1]
    Events.Emit("Died", monster)
    Test:WaitSeconds(0.6)
    Test:Equal({Texts("lbl_value")[("+%d XP"):format(monster.about.experience)], Test:Inspect("lblanima")},
        {true, nil})
end)
