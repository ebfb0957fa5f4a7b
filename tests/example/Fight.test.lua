-- needs: example
local Play = dofile("Support/Play.lua")
local Combat = Import("Fight/Combat")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Monsters = Import("Data/Monsters")
local Panels = Import("Core/Panels")

local kFieldX, kFieldZ = -2, 22

local hero

local function WithoutLuck(body)
    local random = math.random
    math.random = function() return 0.5 end
    body()
    math.random = random
end

local function Goblin()
    for _, monster in ipairs(Creatures.All("monster")) do
        if monster.about == Monsters[1] then
            return monster
        end
    end
end

-- The puffs of dust that are playing.
local function Dust()
    local root, puffs = Scene:FindObject("SceneEffectes"), {}
    for _, effect in ipairs(root and Game:GetChildren(root) or {}) do
        if effect.name == "Poof_Root" and effect.active then
            table.insert(puffs, effect)
        end
    end
    return puffs
end

local function Use(skill)
    Events.Emit("UseSkill", skill)
    Test:WaitSeconds(1.3)
end

Test:Case("each skill hurts those in its shape, and no others", function()
    hero = Play.EnterVillage()
    local places = {ahead = {0, 2}, aside = {3.2, 0}, behind = {0, -3.2}, far = {0, 5.5}, wide = {3, 6}}
    local cases = {
        {"attack", {ahead = 26}},
        {"whirl", {ahead = 30, aside = 30, behind = 30}},
        {"fan", {ahead = 34, far = 34, wide = 34}},
        {"bolt", {ahead = 38}},
        {"dash", {ahead = 26, far = 26}},
    }
    for _, case in ipairs(cases) do
        Play.Teleport(kFieldX, kFieldZ)
        local dummies, damage = {}, {}
        for name, at in pairs(places) do
            dummies[name] = Creatures.Spawn({kind = "monster", model = "Monster", name = name,
                x = kFieldX + at[1], z = kFieldZ + at[2]})
        end
        WithoutLuck(function() Use(case[1]) end)
        for name, dummy in pairs(dummies) do
            damage[name] = dummy.health < 100 and 100 - dummy.health or nil
            Creatures.Remove(dummy)
        end
        Test:Equal(damage, case[2], case[1])
    end
end)

Test:Case("the plain blow walks up to a foe a few steps off before it strikes", function()
    Play.Teleport(kFieldX, kFieldZ)
    local foe = Creatures.Spawn({kind = "monster", model = "Monster", name = "Dummy",
        x = kFieldX + 4, z = kFieldZ + 5})
    WithoutLuck(function() Use("attack") end)
    Test:WaitUntil(function() return foe.health < 100 end, 5)
    assert(Combat.Distance(hero, foe.actor.position) < 3, "the hero struck from afar")
    Creatures.Remove(foe)
end)

Test:Case("a skill waits for its cooldown, and healing stops at full health", function()
    local used = Play.Record("SkillUsed")
    hero.health = 90
    Use("heal")
    Test:Equal(hero.health, 100)
    Use("heal")
    Test:Equal(#used, 1)
end)

Test:Case("a monster chases and strikes the hero, gives up, and recovers at home", function()
    local goblin = Creatures.All("monster")[1]
    Play.Teleport(6, 26)
    Test:WaitUntil(function() return hero.health < 100 end)
    assert(Combat.Distance(goblin, Monsters[1]) > 3)
    goblin.health = 1
    Play.Teleport(0, 0)
    Test:WaitUntil(function() return goblin.health == goblin.maxHealth end)
    Test:Near(Combat.Distance(goblin, Monsters[1]), 0, 0.1)
end)

Test:Case("a slain monster comes back, and drops its trophy only once", function()
    local looted = Play.Record("Looted")
    Play.Teleport(0, 14)
    for _, drops in ipairs({2, 3}) do
        WithoutLuck(function() Combat.Strike(hero, Goblin(), 1000) end)
        Test:Equal(Goblin(), nil)
        Test:WaitSeconds(3)
        Test:Equal(#looted, drops)
        Test:SkipTime(40)
        Test:WaitUntil(Goblin, 45)
    end
end)

Test:Case("the fallen are told with the time, and counted within a minute", function()
    local kPrompt = "Prompts/Loot(Clone)"
    while Test:Inspect(kPrompt) do
        Test:Destroy(kPrompt)
        Test:Wait()
    end
    Test:SetWallClock(8 * 3600 + 59 * 60, 0)
    Play.Teleport(kFieldX, kFieldZ)
    -- The foe who falls; then the text of the oldest prompt, and how many there are.
    local cases = {{"Goblin", "[8:59] Goblin falls", 1}, {"Goblin", "[8:59] Goblin falls*2", 1},
                   {"Ogre", "[8:59] Goblin falls*2", 2}}
    for _, case in ipairs(cases) do
        local foe = Creatures.Spawn({kind = "monster", model = "Monster", name = case[1],
            x = kFieldX, z = kFieldZ + 2})
        WithoutLuck(function() Combat.Strike(hero, foe, 1000) end)
        Test:Wait()
        Creatures.Remove(foe)
        local shown = {Test:Field(kPrompt, "UILabel", "text"), #Test:Inspect("Prompts").children}
        Test:Equal(shown, {case[2], case[3]}, case[1])
    end
end)

Test:Case("a fall ends in one puff of dust, which comes from the pool the next time", function()
    Play.Teleport(0, 14)
    local puffs = {}
    for round = 1, 2 do
        WithoutLuck(function() Combat.Strike(hero, Goblin(), 1000) end)
        Test:WaitSeconds(1)
        Test:Equal(#Dust(), 0, "the fall has not ended")
        Test:WaitSeconds(0.2)
        puffs[round] = Dust()
        Test:Equal(#puffs[round], 1)
        Test:WaitSeconds(2)
        Test:Equal(#Dust(), 0, "it has played its time, and no other followed")
        Test:SkipTime(40)
        Test:WaitUntil(Goblin, 45)
    end
    Test:Equal(puffs[2][1], puffs[1][1])
end)

Test:Case("a heavy blow ends in dust where the club came down", function()
    local chief
    for _, monster in ipairs(Creatures.All("monster")) do
        chief = monster.about.knockBack and monster or chief
    end
    local at = chief.actor.position
    hero.health = hero.maxHealth
    Play.Teleport(at.x + 2, at.z)
    WithoutLuck(function()
        Test:WaitUntil(function() return hero.health < hero.maxHealth end, 10)
        Test:Equal(#Dust(), 0, "the swing has struck, but it is not over")
        Test:WaitUntil(function() return #Dust() > 0 end, 1)
    end)
    -- Ahead of the chief, on the side where the hero stood.
    local puff = Dust()[1].position
    Test:Near(Combat.Distance(chief, puff), 1.5, 0.3)
    assert(puff.x > at.x + 1, "the dust is behind the chief")
    Play.Teleport(0, 0)
    Test:WaitUntil(function() return chief.health == chief.maxHealth and #Dust() == 0 end, 45)
    hero.health = hero.maxHealth
end)

local function HeroNameShows()
    for _, part in ipairs(Test:HeadParts("lblName")) do
        if part.text == hero.name then
            return part.active
        end
    end
    return false
end

Test:Case("a beaten hero cannot act, and wakes up whole on the square", function()
    local died, used = Play.Record("Died"), Play.Record("SkillUsed")
    hero.health = 1
    Play.Teleport(16, 39)
    Test:WaitUntil(function() return #died > 0 end)
    Use("whirl")
    Test:Equal({died, used}, {{{hero}}, {}})
    -- Her name and bar do not hang in the air where her head stood.
    Test:Wait(3)
    Test:Equal(HeroNameShows(), false, "while she lies")
    Test:WaitUntil(function() return hero.health == hero.maxHealth end)
    assert(Combat.Distance(hero, {x = 0, z = -18}) < 9)
    Test:WaitUntil(HeroNameShows, 2)
    Use("whirl")
    Test:Equal(#used, 1)
end)
