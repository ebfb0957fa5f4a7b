-- What a script might pass: sound values, broken ones, and callbacks that make mischief.

local Dice = Test:Require("robustness/driver/Dice")
local Targets = Test:Require("robustness/driver/Targets")

local Values = {
    -- What a callback may do, each as `f(self)`. The driver adds to them.
    mischiefs = {},
    -- Paths and names that mean something here. The driver adds those that it overhears.
    words = {"idle", "attack", "Head", "Villager", "Monster", "Hero", "Effects/Fire", "Lit", "Sword",
             "Effects/HitSpark_Chest", "Art/Sounds/Click", "Art/Models/Coin", "Art/Atlas", "Frame",
             "Art/Actors/HeroTunic", "Materials/Glow", "Parts/Label", "Parts/Button", "prefab", "label"},
}

local kTameNumbers = {0, 0, 1, 1, 2, 2, 3, 4, 5, 14, 30, 100, 0.02, 0.1, 0.5}
local kWildNumbers = {-1, -0.25, 1e-30, 70000, 1e9, 1e20, 3e38, -3e38, 1e300, 0x7fffffff, -0x80000000,
                      math.maxinteger, math.huge, -math.huge, 0 / 0}
local kWildTexts = {"", "x", "0", "1", "-2147483648", "2147483647", "nan", "/", "../..", "{0}{1:",
                    "[ff0000]村[-][url=", "\xff\xfe", "a\0b", "\n\n", ("long "):rep(600)}
local kFields = {"x", "y", "z", "r", "g", "b", "a", "time", "delay", "speed", "from", "to", "width",
                 "height", "position", "path", "target", "name", "oncomplete", "onupdate", 1, 2, 3}
local kPatiences = {1, 1, 4, 20}
local kDeepestTable = 3
-- A host that rightly calls back a thousand times in a frame must not seem to hang.
local kMostMischiefsPerFrame = 100

local mischiefFrame, mischiefsDone
local corrupted = setmetatable({}, {__mode = "k"})

local function Mischief(self)
    if mischiefFrame ~= Test:Frame() then
        mischiefFrame, mischiefsDone = Test:Frame(), 0
    end
    mischiefsDone = mischiefsDone + 1
    if mischiefsDone <= kMostMischiefsPerFrame then
        Dice.Pick(Values.mischiefs)(self)
    end
end

local function Number()
    return Dice.Pick(Dice.OneIn(2) and kTameNumbers or kWildNumbers)
end

local function Text()
    return Dice.Pick(Dice.OneIn(3) and kWildTexts or Values.words)
end

-- It then goes on as the original, if there is one. Some behave for a while, so that later stages
-- of their caller's work are hit too.
function Values.Callback(self, original)
    local patience = Dice.Pick(kPatiences)
    local callsToGo = Dice.Roll(patience)
    return function(...)
        callsToGo = callsToGo - 1
        if callsToGo <= 0 then
            callsToGo = Dice.Roll(patience)
            Mischief(Targets.ClassOf((...)) and Dice.OneIn(2) and (...) or self)
        end
        return (original or Number)(...)
    end
end

-- Now and then one that runs a script when a field that it lacks is read.
local function Table(self, depth)
    local fields = {}
    for _ = 2, depth < kDeepestTable and Dice.Roll(10) or 0 do
        fields[Dice.Pick(kFields)] = Values.Any(self, depth + 1)
    end
    return Dice.OneIn(12) and setmetatable(fields, {__index = Values.Callback(self), __len = Number}) or fields
end

local function Boolean() return Dice.OneIn(2) end
local function Proxy() return Dice.Pick(Targets.recent) end
local function Itself(self) return self end
local function Nothing() return nil end
local function Function(self) return Values.Callback(self) end
local function Vector() return {x = Number(), y = Number(), z = Number()} end

local kMakers = {Number, Number, Number, Number, Number, Number, Text, Text, Text, Boolean, Boolean,
                 Proxy, Proxy, Itself, Nothing, Function, Vector, Table}

function Values.Any(self, depth)
    return Dice.Pick(kMakers)(self, depth or 0)
end

local function SortedKeys(fields)
    local keys = {}
    for key in next, fields do
        if type(key) == "string" or type(key) == "number" then
            table.insert(keys, key)
        end
    end
    table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
    return keys
end

-- The host also calls functions that scripts keep as ordinary fields of its tables.
function Values.CorruptHooks(self)
    for _, key in ipairs(SortedKeys(self)) do
        local hook = rawget(self, key)
        local isScripts = type(hook) == "function" and debug.getinfo(hook, "S").what == "Lua"
        if isScripts and key ~= "__index" and not corrupted[hook] then
            hook = Values.Callback(self, hook)
            corrupted[hook] = true
            rawset(self, key, hook)
        end
    end
end

-- The value itself for the most part; else another of its type, or anything at all.
function Values.Vary(value, self, depth)
    local kind = type(value)
    if Dice.OneIn(16) then
        return Values.Any(self, depth)
    elseif kind == "function" then
        return Values.Callback(self, value)
    elseif kind == "table" and getmetatable(value) then
        local isKept = Targets.ClassOf(value) and not Dice.OneIn(4)
        return isKept and value or Proxy()
    elseif kind == "table" and depth < kDeepestTable then
        local copy = {}
        for _, key in ipairs(SortedKeys(value)) do
            copy[key] = Values.Vary(value[key], self, depth + 1)
        end
        return copy
    elseif Dice.OneIn(kind == "string" and 6 or 3) then
        return (kind == "number" and Number or kind == "string" and Text or Boolean)()
    end
    return value
end

return Values
