-- Pokes functions and keys as a broken script might. Any warning is fine; a crash, a hang, a
-- sanitizer report or an unbalanced stack is not. See docs/testing.md.

local Dice = Test:Require("robustness/driver/Dice")
local Targets = Test:Require("robustness/driver/Targets")
local Values = Test:Require("robustness/driver/Values")

-- While it is gentle, callbacks leave alone what every scene needs: modules, and the level.
local Driver = {calls = 0, isGentle = false}

local kTrace = os.getenv("VESK_HOSTILE_TRACE")
local kDeepestPoke = 3
local kExamplesPerMember = 6
local kMostWords = 200
local kSkips = {0.1, 0.3, 1, 5}
local kKeys = {"a", "Return", "Backspace", "Escape", "Left", "Tab", "1"}

-- Their job is to quit, to sleep, to hold the game or to reach outside the app.
Driver.skipped = {Quit = true, EnablePowerSave = true, PlayMovie = true, CopyAppRes2SDCard = true,
                  OpenWebPage = true}

local examples = {} -- by member name: lists of arguments that a sound script has passed
local refusals = 0
local depth = 0
local isPressing = false

local function Trace(what, member, values)
    if kTrace then
        local texts = {}
        for i = 1, values.n do
            texts[i] = Test:ClassOf(values[i]) or tostring(values[i]):sub(1, 32)
        end
        io.stderr:write(("  "):rep(depth), what, " ", member, " ", table.concat(texts, ", "), "\n")
    end
end

-- The first is the receiver.
function Driver.Learn(member, arguments)
    examples[member] = examples[member] or {}
    Dice.Keep(examples[member], arguments, kExamplesPerMember)
    for i = 1, arguments.n do
        if type(arguments[i]) == "string" then
            Dice.Keep(Values.words, arguments[i], kMostWords)
        end
        Targets.Note(arguments[i])
    end
end

local function Arguments(self, member, count)
    local example = examples[member] and not Dice.OneIn(5) and Dice.Pick(examples[member])
    local arguments = {n = example and example.n - 1 or count}
    for i = 1, arguments.n do
        if example then
            arguments[i] = Values.Vary(example[i + 1], self, 0)
        else
            arguments[i] = Values.Any(self)
        end
    end
    return arguments
end

local function CallMethod(class, self, name)
    local arguments = Arguments(self, name, Dice.Roll(10) - 1)
    Trace(class.name, name, arguments)
    local receiver = Dice.OneIn(40) and Values.Any(self) or self
    Targets.Note((self[name](receiver, table.unpack(arguments, 1, arguments.n))))
end

local function TouchKey(class, self, key)
    local isEvent = key:find("^[oO]n%u") and not examples[key] and not Dice.OneIn(4)
    local arguments = isEvent and {Values.Callback(self), n = 1} or Arguments(self, key, 1)
    Trace(class.name, key .. " =", arguments)
    Targets.Note(self[key])
    self[key] = arguments[1]
    rawset(self, key, nil) -- a raw copy would hide the key from the host
end

-- What is the class's own comes up more often, and so does what has examples.
local function PickMember(class)
    local members = #class.rarities > 0 and not Dice.OneIn(4) and class.rarities or class.members
    for _ = 2, Dice.Roll(#members // 8 + 2) do
        local member = Dice.Pick(members)
        if examples[member.name] then
            return member
        end
    end
    return Dice.Pick(members)
end

-- The class is given for a table whose object may be dead. Without a member, any will do.
function Driver.Poke(self, class, member)
    class = class or Targets.ClassOf(self)
    if not class or #class.members == 0 or depth >= kDeepestPoke then
        return
    end
    member = member or PickMember(class)
    if Driver.skipped[member.name] then
        return
    end
    if Dice.OneIn(Targets.IsModule(self) and 400 or 20) then
        Values.CorruptHooks(self)
    end
    local problems = Test:IgnoredProblems()
    depth = depth + 1
    local hasReturned = pcall(member.isMethod and CallMethod or TouchKey, class, self, member.name)
    depth = depth - 1
    Driver.calls = Driver.calls + 1
    refusals = refusals + (hasReturned and Test:IgnoredProblems() == problems and 0 or 1)
end

function Driver.IsPoking()
    return depth > 0
end

-- Callbacks need a player to run them. This holds for the next frame.
function Driver.MeddleWithInput()
    if Dice.OneIn(2) then
        isPressing = not isPressing
        Test:Button(Dice.OneIn(12) and 1 or 0, isPressing)
    end
    if Dice.OneIn(isPressing and 4 or 2) then
        pcall(function() Test:MovePointer(Test:ToScreen(Dice.Pick(Targets.recent))) end)
    end
    if Dice.OneIn(8) then
        Test:Key(Dice.Pick(kKeys), Dice.OneIn(2))
        Test:Type(Dice.Pick(Values.words))
        Test:Wheel(Dice.Roll(5) - 3)
    end
    if Dice.OneIn(4) then
        Test:SkipTime(Dice.Pick(kSkips)) -- brings timers and tweens to their ends
    end
end

function Driver.Report()
    -- Numbers are written without Lua's memory, which may be spent when the sabotage ends.
    io.write("hostile: ", Driver.calls, " calls, ", refusals, " refused\n")
end

local function AddMischief(name, weight, act)
    for _ = 1, weight do
        table.insert(Values.mischiefs, function(self)
            Trace("callback", name, {self, n = 1})
            act(self)
        end)
    end
end

local function CloseItsPanel(self)
    UIManager:HideUI(Test:PanelOf(self), true)
end

local function PokeBack(self)
    if not (Driver.isGentle and Targets.IsModule(self)) then
        Driver.Poke(self)
    end
end

local function LoadLevel()
    if not Driver.isGentle then
        Game:LoadLevel("Bare", function() end)
    end
end

AddMischief("behaves", 2, function() end)
AddMischief("fails", 4, function() error(Dice.OneIn(2) and "hostile" or {}) end)
AddMischief("destroys", 5, function(self) Test:Destroy(self) end)
AddMischief("hides", 2, function(self) self.active = false end)
AddMischief("closes its panel", 3, CloseItsPanel)
AddMischief("pokes", 20, PokeBack)
AddMischief("pokes another", 4, function() PokeBack(Dice.Pick(Targets.recent)) end)
AddMischief("loads a level", 2, LoadLevel)

Test:Write("Levels/Bare.json", [[{"objects": [{"layer": "Ground", "position": [0, -0.5, 0],
    "components": {"BoxCollider": {"size": [20, 1, 20]}}}]}]])
Test:IgnoreProblems()
function Game:Quit() end -- a stray click may find the button

return Driver
