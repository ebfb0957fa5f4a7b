-- Turns any script test into a hostile one. The test builds its scenes and shows how their functions
-- are called; in the frames that it waits for, the driver calls them again with variations.

local Dice = Test:Require("robustness/driver/Dice")
local Driver = Test:Require("robustness/driver/Driver")
local Targets = Test:Require("robustness/driver/Targets")
local Values = Test:Require("robustness/driver/Values")

local kCalls = tonumber(os.getenv("VESK_HOSTILE_CALLS") or 2000)
local kGentleShare = 0.8
local kCallsPerFrame = {1, 1, 3, 10, 60, 200} -- at most; a case with few gets further
local kMostFramesPerCase = 40
local kLongestWait = 100
local kFramesAfterCase = 4
local kFramesPerCensus = 8
local kMostSubjects = 8
-- Most scenes are built of these, and few are about them.
local kScaffolding = {VUIRoot = true, VUIWidget = true, LuaObject = true}
local kCallLevel = 2 -- as a debug hook counts them
local kHooks = {"ResOnSetBundle", "EntityInit", "ActorIInit", "LuaUIPlaySound"}
-- Rounds of every case without a call: after these it is no longer gentle, and after twice as many
-- in a row nothing is left that it can reach.
local kIdleRounds = 2
local kNoMemory = "not enough memory"
-- Below this share of the budget left, the scripts' memory is spent.
local kRunnersShare = 32

local cases = {}
local subjects = {} -- the objects of the test's latest calls
local moduleCalls = {} -- its latest calls of modules' functions on objects
local elders = {} -- the set of objects that are older than the case
local objects = {} -- what may be poked, as of the last census
local callsPerFrame, framesLeft, sparedFrames = 0, 0, 0
local isMemorySpent = false

local function IsWorthPoking(object)
    local class = Targets.ClassOf(object)
    return class and (not kScaffolding[class.name] or not Driver.isGentle or Dice.OneIn(16))
end

local function NoteCall(name, arguments)
    Driver.Learn(name, arguments)
    local self, subject = arguments[1], arguments[1]
    if Targets.IsModule(self) then
        subject = arguments[2]
    end
    if IsWorthPoking(subject) then
        Dice.Keep(subjects, subject, kMostSubjects)
        if subject ~= self and Test:ClassOf(subject) ~= "VUIRoot" then
            Dice.Keep(moduleCalls, {module = self, name = name, isMethod = true}, kMostSubjects)
        end
    end
end

-- The test's own calls come at just the right moments, so some of their arguments are swapped.
local function Tamper(arguments, first)
    local self = arguments[1]
    if not Targets.IsModule(self) and Dice.OneIn(2) then
        Values.CorruptHooks(self)
    end
    local subject = Targets.IsModule(self) and arguments[2] or self
    if Driver.isGentle and not IsWorthPoking(subject) then
        return
    end
    for i = first, arguments.n do
        if Dice.OneIn(type(arguments[i]) == "function" and 2 or 4) then
            debug.setlocal(kCallLevel + 1, i, (Values.Vary(arguments[i], subject, 0)))
        end
    end
end

-- A debug hook: sees each call before it runs.
local function Overhear()
    local _, self = debug.getlocal(kCallLevel, 1)
    local call = Targets.ClassOf(self) and debug.getinfo(kCallLevel, "nS")
    if not call or call.what ~= "C" or Driver.IsPoking() then
        return
    end
    local arguments = {n = 0}
    while debug.getlocal(kCallLevel, arguments.n + 1) do
        arguments.n = arguments.n + 1
        arguments[arguments.n] = select(2, debug.getlocal(kCallLevel, arguments.n))
    end
    arguments.n = arguments.n - 1 -- the last is this hook itself
    local isWrite = call.name == "__newindex" and type(arguments[2]) == "string"
    if isWrite then
        NoteCall(arguments[2], {self, arguments[3], n = 2})
    elseif call.namewhat == "method" then
        NoteCall(call.name, arguments)
    else
        return
    end
    if callsPerFrame > 0 and not Driver.skipped[call.name] then
        Tamper(arguments, isWrite and 3 or 2)
    end
end

local function TakeCensus()
    objects = {}
    for _, object in ipairs(Test:BoundObjects()) do
        local isSpared = Driver.isGentle and (elders[object] or object == UIManager:GetUICamera())
        if not isSpared then
            table.insert(objects, object)
        end
    end
end

local function PokeOne()
    local kind = Dice.Roll(8)
    if kind == 1 and #moduleCalls > 0 then
        local call = Dice.Pick(moduleCalls)
        Driver.Poke(call.module, nil, call)
    elseif kind <= 4 and not Driver.isGentle then
        Driver.Poke(Dice.Pick(Targets.recent))
    else
        local self = Dice.Pick(kind <= 5 and subjects or objects)
        if IsWorthPoking(self) then
            Driver.Poke(self, Targets.Note(self))
        end
    end
end

local function Sabotage()
    if not Targets.ClassOf(objects[#objects]) or Dice.OneIn(kFramesPerCensus) then
        TakeCensus()
    end
    for _ = 1, callsPerFrame do
        PokeOne()
    end
    Driver.MeddleWithInput()
end

local function MakeHooksHostile()
    for _, name in ipairs(kHooks) do
        local original = _G[name]
        local hostile = Values.Callback(Game, original)
        _G[name] = original and function(...)
            return (callsPerFrame > 0 and Dice.OneIn(8) and hostile or original)(...)
        end
    end
end

-- Callbacks that make things without end spend the scripts' memory: that is the budget at work, and
-- the end of the sabotage. Then nothing that allocates can run, not even the runner, so what they
-- made goes first, before a byte of Lua's is spent, so that the runner can end the case.
local function ReleaseTheWorld()
    debug.sethook()
    Scene:ClearEntity(true)
    collectgarbage()
    subjects, elders, objects, moduleCalls = {}, {}, {}, {}
    isMemorySpent = true
end

local function EndIfMemorySpent()
    local room = Test:Budget() - Test:NativeBytes() - collectgarbage("count") * 1024
    if room < Test:Budget() / kRunnersShare then
        ReleaseTheWorld()
        error(kNoMemory, 0)
    end
end

function Test:Wait(frames)
    debug.sethook()
    for _ = 1, math.min(frames or 1, kLongestWait) do
        EndIfMemorySpent()
        sparedFrames = sparedFrames - 1
        if sparedFrames < 0 and callsPerFrame > 0 then
            framesLeft = framesLeft - 1
            assert(framesLeft >= 0 and Driver.calls < kCalls, "enough")
            Sabotage()
        end
        coroutine.yield()
        EndIfMemorySpent()
    end
    debug.sethook(Overhear, "c")
end

-- Under sabotage nothing holds, and a case goes on for as long as it can.
for _, check in ipairs({"Equal", "Near", "ExpectInfo", "ExpectWarning", "ExpectError"}) do
    Test[check] = function() end
end

local function Pass(problem)
    return problem
end

local function Play(body, calls)
    elders, objects, moduleCalls = {}, {}, {}
    for _, object in ipairs(Test:BoundObjects()) do
        elders[object] = true
    end
    callsPerFrame, framesLeft, sparedFrames = calls, kMostFramesPerCase, Dice.Roll(6) - 1
    debug.sethook(Overhear, "c")
    -- Lua's own xpcall, as the case waits for frames inside it: a yield cannot cross the host's pcall.
    xpcall(body, Pass)
    if not isMemorySpent then
        framesLeft, sparedFrames = kFramesAfterCase, 0
        xpcall(Test.Wait, Pass, Test, calls > 0 and kFramesAfterCase or 0)
    end
    debug.sethook()
end

-- A call that meets the end of the scripts' memory fails, however protected; Lua's own xpcall holds
-- it where the host's pcall passes it on. That too ends the sabotage.
local function Played(case, calls)
    local hasPlayed, problem = xpcall(Play, Pass, case, calls)
    if not hasPlayed then
        ReleaseTheWorld()
        assert(problem == kNoMemory, problem)
    end
    return hasPlayed and not isMemorySpent
end

-- Cases build on one another, so those before a random one are only listened to.
local function PlayAll()
    MakeHooksHostile()
    Driver.isGentle = true
    local index = Dice.Roll(#cases)
    local isGoing = true
    for spared = 1, index - 1 do
        isGoing = isGoing and Played(cases[spared], 0)
    end
    -- Wrecking the level or the interface's root spoils every later case, so that comes last.
    local idleCases, idleInARow = 0, 0
    while isGoing and Driver.calls < kCalls and idleInARow < 2 * kIdleRounds * #cases do
        local before = Driver.calls
        Driver.isGentle = before < kCalls * kGentleShare and idleCases < kIdleRounds * #cases
        isGoing = Played(cases[index], Dice.Roll(Dice.Pick(kCallsPerFrame)))
        local isIdle = Driver.calls == before
        idleCases = idleCases + (isIdle and 1 or 0)
        idleInARow = isIdle and idleInARow + 1 or 0
        index = index % #cases + 1
    end
    Driver.Report()
end

Test:Case("the client survives sabotage", PlayAll)

function Test:Case(_, body)
    table.insert(cases, body)
end
