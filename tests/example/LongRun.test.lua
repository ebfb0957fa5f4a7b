-- needs: example graphics
-- Plays round after round of a fight, every window and a level load, and looks for what piles up.
-- docs/testing.md says how to run the full hour.

local Play = dofile("Support/Play.lua")
local Chat = Import("Hud/Chat")
local Combat = Import("Fight/Combat")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Skills = Import("Data/Skills")
local Tasks = Import("Core/Tasks")

local kRounds = tonumber(os.getenv("VESK_LONG_RUN_ROUNDS") or 0)
local kRoundSeconds = 72
local kWarmUpRounds = 8 -- pools grow until they have seen their busiest moment
local kChatHistory = 50
local kMemoryGrowth = 1.05
-- How far each count may rise above its highest of the warm-up: references, objects, GL objects and
-- sound sources. Pools keep what their rarer busy moments needed, such as a panel's spare draw
-- calls and their meshes, or copies of an effect; a leak leaves something behind every round, which
-- passes these within the 42 rounds after the warm-up of an hour. See docs/testing.md.
local kSpareShares = {0.01, 0.01, 0.05, 0}

local tasks = {}
local Start = Tasks.Start

function Tasks.Start(...)
    local task = Start(...)
    table.insert(tasks, task)
    return task
end

local round, mostSources = 0, 0
local warmCounts = {} -- the highest of the warm-up
local bounds = {} -- and the most that a fair run reaches after it

-- Only the last frame is drawn.
local function Watch(seconds)
    Test:WaitSeconds(seconds)
    Test:SetDrawing(true)
    Test:Wait()
    Test:SetDrawing(false)
    mostSources = math.max(mostSources, Test:SoundSources())
end

local function Fight()
    Play.Teleport(6, 26)
    for _, skill in ipairs(Skills) do
        Combat.Heal(Creatures.hero)
        Events.Emit("UseSkill", skill.id)
        Watch(0.4)
        Test:WaitSeconds(0.9)
    end
    for _, monster in ipairs(Creatures.All("monster")) do
        while monster.health > 0 do
            Combat.Strike(Creatures.hero, monster, monster.maxHealth)
        end
    end
    Watch(1.2)
    Test:WaitSeconds(3)
end

local function VisitWindows()
    for _, feature in ipairs(Import("Features")) do
        local window = feature:match("^Windows/(.*)")
        if window then
            Events.Emit("Toggle", window)
            Watch(0.7)
            assert(Panels.Get(feature), window .. " did not open")
            Events.Emit("Toggle", window)
            Test:WaitSeconds(0.6)
        end
    end
end

-- The game itself never leaves its level, so this ends what the features run in it.
local function ReloadVillage()
    for _, task in ipairs(tasks) do
        Tasks.Stop(task)
    end
    tasks = {}
    for _, creature in ipairs(Creatures.All()) do
        if creature ~= Creatures.hero then
            Creatures.Remove(creature)
        end
    end
    Panels.SwitchTo("Game")
    local isReady = false
    Game:LoadLevelAsync("Village", function(isLoaded)
        if isLoaded then
            Scene:Reset()
            Events.Emit("WorldReady")
            isReady = true
        end
    end)
    Test:WaitUntil(function() return isReady end, 30)
    Import("World/Opening").Skip()
    Test:Wait(3)
end

local function Counts()
    -- The chat keeps its last lines on purpose; this makes them the same each time.
    for _ = 1, kChatHistory do
        Chat.Add("Hello.")
    end
    Game:SharpMemoryCollect()
    Watch(0.1)
    collectgarbage()
    return {_GetRegistryCount(), Test:LiveObjects(), Test:GpuObjects(), Test:SoundSources()}
end

local function Show(counts)
    return ("%d references, %d objects, %d GL objects, %d sound sources"):format(table.unpack(counts))
end

-- Gives the counts and the resident bytes.
local function PlayRound()
    local ending = Test:Time() + kRoundSeconds
    math.randomseed(1)
    Fight()
    Play.Teleport(0, -20)
    VisitWindows()
    Test:WaitSeconds(ending - Test:Time())
    ReloadVillage()

    local counts, bytes = Counts(), Test:ResidentBytes()
    round = round + 1
    for i, count in ipairs(round <= kWarmUpRounds and counts or {}) do
        warmCounts[i] = math.max(warmCounts[i] or 0, count)
        bounds[i] = math.floor(warmCounts[i] * (1 + kSpareShares[i]))
    end
    io.write(("round %d at %.0f s: %s, %.1f MB\n"):format(round, Test:Time(), Show(counts), bytes / 1e6))
    io.flush()
    return counts, bytes
end

Test:Case("a round soon leaves exactly as much behind as the one before", function()
    Test:SetDrawing(false)
    Test:OpenSound()
    Play.EnterVillage()
    Test:Wait(3)
    local counts
    repeat
        assert(round < kWarmUpRounds, "something piles up")
        local before = counts
        counts = Show(PlayRound())
    until counts == before
    assert(mostSources > 0, "no sound was played")
end)

if kRounds > kWarmUpRounds then
    Test:Case("nothing grows after the warm-up", function()
        local warmBytes
        repeat
            warmBytes = select(2, PlayRound())
        until round >= kWarmUpRounds
        while round < kRounds do
            local counts, bytes = PlayRound()
            for i, count in ipairs(counts) do
                assert(count <= bounds[i], "more than " .. Show(bounds))
            end
            assert(bytes < warmBytes * kMemoryGrowth, "resident memory grows")
        end
    end)
end
