-- needs: example
-- A finger gives no hover before it lands, so each tap must do what a click does, and rough input by
-- fingers must not walk the hero off or leave the game in a state that a finger cannot get out of.
local Play = dofile("Support/Play.lua")
local Panels = Import("Core/Panels")

local kFinger, kThumb = 0, 1

local hero = Play.EnterVillage()

local function Place()
    local position = hero.actor.position
    return {x = position.x, z = position.z}
end

local function Distance(a, b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2)
end

local function Tap(x, y, finger)
    Test:Touch(finger or kFinger, x, y, true)
    Test:Wait()
    Test:Touch(finger or kFinger, x, y, false)
    Test:Wait()
end

local function Click(x, y)
    Test:Click(x, y)
end

local function Dialogue()
    return Panels.Get("Hud/Dialogue") ~= nil
end

local function Settle()
    Test:Wait(2)
    Test:WaitUntil(function() return not hero.actor.bMoving end, 20)
    if Dialogue() then
        Panels.Close("Hud/Dialogue")
    end
    Test:Wait()
end

-- What a tap does, and then a click does from the same start. Each gives a fresh target and the
-- outcome to compare.
local kTargets = {
    {
        what = "a villager",
        Prepare = function()
            Play.Teleport(4, -26)
            return Play.Creature("Tilda").actor:GetBone("Chest")
        end,
        Outcome = function(start)
            Test:WaitSeconds(1)
            return {talks = Dialogue(), stays = Distance(Place(), start) < 0.1}
        end,
    },
    {
        what = "the ground",
        Prepare = function()
            Play.Teleport(0, -30)
            local spot = Test:Spawn('{"name": "Spot"}')
            spot:SetLocalPosition(2, select(2, Scene:QueryHeight(2, -27)), -27)
            return spot
        end,
        Outcome = function()
            Test:Wait(2)
            Test:WaitUntil(function() return not hero.actor.bMoving end, 20)
            return {arrived = Distance(Place(), {x = 2, z = -27}) < 0.3, talks = Dialogue()}
        end,
    },
    {
        what = "a crate",
        Prepare = function()
            local crate = Scene:GetEntity(-1)
            local at = crate.position
            Play.Teleport(at.x, at.z - 4)
            return crate
        end,
        Outcome = function(start)
            Test:WaitSeconds(1)
            return {broken = Scene:GetEntity(-1) == nil, stays = Distance(Place(), start) < 0.1}
        end,
    },
    {
        what = "a monster",
        Prepare = function()
            local goblin = Play.Creature("Goblin")
            goblin.health = goblin.maxHealth
            local at = goblin.actor.position
            Play.Teleport(at.x - 6, at.z)
            return goblin.actor:GetBone("Chest")
        end,
        Outcome = function()
            local used = Play.Record("SkillUsed")
            Test:WaitUntil(function() return #used > 0 end, 5)
            return {attacks = used[1][1].id}
        end,
    },
}

Test:Case("a tap on a villager, the ground, a crate or a monster does what a click does", function()
    for _, target in ipairs(kTargets) do
        local outcomes = {}
        for _, Press in ipairs({Tap, Click}) do
            local object = target.Prepare()
            Test:Wait(2)
            local start = Place()
            Press(Test:ToScreen(object))
            outcomes[#outcomes + 1] = target.Outcome(start)
            Settle()
            Test:WaitSeconds(6) -- a crate comes back, a villager strolls on, a goblin goes home
        end
        Test:Equal(outcomes[1], outcomes[2], target.what)
    end
end)

Test:Case("a finger dragged from a villager or a monster turns the view, and neither talks nor attacks", function()
    local View = Import("World/View")
    local picked, used = Play.Record("Picked"), Play.Record("SkillUsed")
    local villager = {what = "a villager", Prepare = kTargets[1].Prepare}
    local monster = {
        what = "a monster",
        Prepare = function()
            local goblin = Test:WaitUntil(function()
                for _, creature in ipairs(Import("World/Creatures").All()) do
                    if creature.kind == "monster" and creature.health > 0 then
                        return creature
                    end
                end
            end, 30)
            local at = goblin.actor.position
            Play.Teleport(at.x - 6, at.z)
            return goblin.actor:GetBone("Chest")
        end,
    }
    for _, target in ipairs({villager, monster}) do
        local object = target.Prepare()
        Test:Wait(2)
        local start, yaw = Place(), View.Yaw()
        local x, y = Test:ToScreen(object)
        Test:Touch(kFinger, x, y, true)
        Test:Wait()
        for step = 1, 10 do
            Test:Touch(kFinger, x + 25 * step, y - 20 * step, true)
            Test:Wait()
        end
        Test:Touch(kFinger, x + 250, y - 200, false)
        Test:WaitSeconds(2)
        Test:Equal({#picked, #used, Dialogue(), Distance(Place(), start) < 0.1}, {0, 0, false, true},
                   target.what)
        assert(math.abs(View.Yaw() - yaw) > 10, target.what .. ": the view did not turn")
        Settle()
    end
end)

Test:Case("a villager who walks away answers a tap where it is now", function()
    Play.Teleport(4, -26)
    local tilda = Play.Creature("Tilda")
    local at = tilda.actor.position
    tilda.actor:MoveStartI(at.x + 4, 0, at.z + 1, true)
    Test:WaitSeconds(0.6)
    assert(tilda.actor.bMoving, "she stands still")
    local start = Place()
    Tap(Test:ToScreen(tilda.actor:GetBone("Chest")))
    Test:WaitSeconds(1)
    Test:Equal({Dialogue(), tilda.actor.bMoving, Distance(Place(), start) < 0.1}, {true, false, true})
    Settle()
end)

Test:Case("two fingers that land together walk the hero once, to the first", function()
    Play.Teleport(0, -30)
    local spots = {}
    for index, place in ipairs({{2, -27}, {-2, -27}}) do
        spots[index] = Test:Spawn('{"name": "Spot"}')
        spots[index]:SetLocalPosition(place[1], select(2, Scene:QueryHeight(place[1], place[2])), place[2])
    end
    Test:Wait()
    local first, second = {Test:ToScreen(spots[1])}, {Test:ToScreen(spots[2])}
    Test:Touch(kFinger, first[1], first[2], true)
    Test:Touch(kThumb, second[1], second[2], true)
    Test:Wait()
    Test:Touch(kThumb, second[1], second[2], false)
    Test:Touch(kFinger, first[1], first[2], false)
    Settle()
    Test:Near(Place(), {x = 2, z = -27}, 0.3)
    -- Nothing is left held: the next tap alone walks.
    Tap(Test:ToScreen(spots[2]))
    Settle()
    Test:Near(Place(), {x = -2, z = -27}, 0.3)
end)

Test:Case("a tap while a window pops in goes to the world before it shows, and to it after", function()
    local bag = Panels.Get("Hud/MenuBar").Buttons.Bag
    for _, wait in ipairs({0, 0.3}) do
        Play.Teleport(0, -30)
        Tap(Test:ToScreen(bag))
        local window = Test:WaitUntil(function() return Panels.Get("Windows/Bag") end).Window
        Test:WaitSeconds(wait)
        Tap(Test:ToScreen(window))
        Test:WaitSeconds(1)
        Test:Equal(Distance(Place(), {x = 0, z = -30}) > 0.1, wait == 0, wait)
        Tap(Test:ToScreen(window.Close))
        Test:WaitSeconds(1)
        Test:Equal(Panels.Get("Windows/Bag"), nil)
        Settle()
    end
end)

-- Each finger goes from its first place to its second in even steps, and lifts.
local function Gesture(from, to)
    local steps = 10
    for step = 0, steps + 1 do
        for finger, start in ipairs(from) do
            local share = math.min(step / steps, 1)
            Test:Touch(finger - 1, start[1] + (to[finger][1] - start[1]) * share,
                       start[2] + (to[finger][2] - start[2]) * share, step <= steps)
        end
        Test:Wait()
    end
    Test:Wait(2)
end

Test:Case("a finger dragged across the ground turns the view and two pinched zoom it, walking nothing", function()
    local View = Import("World/View")
    Play.Teleport(0, -30)
    View.Adjust(-View.Yaw(), 17 - View.camera.distance)
    local start = Place()
    Gesture({{900, 300}}, {{1100, 300}})
    Test:Near({View.Yaw(), View.camera.distance}, {200 / 720 * 150, 17}, 0.01)
    Gesture({{800, 300}, {1000, 300}}, {{850, 300}, {950, 300}})
    Test:Near({View.Yaw(), View.camera.distance}, {200 / 720 * 150, 26}, 0.01)
    Test:Equal({Distance(Place(), start) < 0.01, Dialogue()}, {true, false})

    -- Fingers that came down on the interface turn nothing: the joystick's, and one on a window.
    local yaw = View.Yaw()
    local stick = Game:GetChildren(Panels.Get("Hud/Joystick"))[1]
    local x, y = Test:ToScreen(stick)
    Gesture({{x, y}, {900, 300}}, {{x + 60, y}, {900, 300}})
    local window = Test:WaitUntil(function()
        Tap(Test:ToScreen(Panels.Get("Hud/MenuBar").Buttons.Bag))
        return Panels.Get("Windows/Bag")
    end).Window
    Test:WaitSeconds(1)
    x, y = Test:ToScreen(window)
    Gesture({{x, y}}, {{x + 300, y}})
    Test:Near(View.Yaw(), yaw, 0.01)
    Tap(Test:ToScreen(window.Close))
    Settle()
end)
