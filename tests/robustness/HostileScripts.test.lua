-- needs: art
-- Calls every registered function and touches every key with whatever a broken script might pass.
-- Any warning is fine; a crash, a hang, a sanitizer report or an unbalanced stack is not.
-- docs/testing.md says how to run it for longer and how to trace a finding.

local kCalls = tonumber(os.getenv("VESK_HOSTILE_CALLS") or 40000)
local kSeed = tonumber(os.getenv("VESK_HOSTILE_SEED") or 1)
local kTrace = os.getenv("VESK_HOSTILE_TRACE")
local kCallsPerFrame = 40
local kCallsPerLevel = 4000
local kRemembered = 64

-- Their job is to quit, to sleep or to write the user's files.
local kSkipped = {Quit = true, EnablePowerSave = true, CopyAppRes2SDCard = true}

-- What a class may find beside itself. Most expect one of these, and must survive the others.
local kNeighbours = {"UILabel", "UISprite", "UITexture", "UIPanel", "UIWidget", "Camera", "Light",
                     "BoxCollider", "MeshRenderer", "Animator", "UIButton", "UIToggle", "UISlider",
                     "UIInputField", "UIGrid", "UITable", "UIScrollView", "UIPopupList", "AlphaTween",
                     "PositionTween", "ScaleTween", "RotationTween", "AudioSource"}

local kNumbers = {0, 1, 2, 3, -1, 5, 14, 30, 100, 0.5, -0.25, 1e-30, 1e9, 3e38, -3e38, 1e300,
                  0x7fffffff, -0x80000000, math.maxinteger, math.huge, -math.huge, 0 / 0}
local kTexts = {"", "x", "0", "1", "idle", "attack", "Head", "Villager", "Monster", "Hero", "Empty",
                "Effects/Fire", "Effects/HitSpark", "Art/Sounds/Click", "Art/Models/Coin", "Art/Atlas",
                "Art/Actors/HeroTunic", "Materials/Glow", "Lit", "Sword", "Frame", "../..", "{0}{1:",
                "[ff0000]村[-][url=", "\xff\xfe", ("long "):rep(2000)}
local kFields = {"x", "y", "z", "r", "g", "b", "a", "time", "delay", "speed", "from", "to", "width",
                 "height", "position", "path", "target", "name", "oncomplete", "onupdate", 1, 2, 3}

-- A generator of its own, so that a seed means the same run whatever else draws numbers.
local state = kSeed
local function Random(count)
    state = state * 6364136223846793005 + 1442695040888963407
    return (state >> 33) % count + 1
end

local function Pick(list)
    return list[Random(#list)]
end

local classes, classByName = {}, {}
local instances = {} -- a live table for each class name
local proxies = {Game} -- recent ones of any class, dead ones too
local depth = 0

local function Remember(value)
    local class = classByName[Test:ClassOf(value) or ""]
    if class then
        instances[class.name] = value
        proxies[#proxies < kRemembered and #proxies + 1 or Random(kRemembered)] = value
    end
end

local function Spawn(class)
    local components = {string.format('"%s": {}', class.name)}
    for _, neighbour in ipairs(kNeighbours) do
        if Random(6) == 1 then
            table.insert(components, string.format('"%s": {}', neighbour))
        end
    end
    Remember(Test:Spawn('{"name": "x", "children": [{"name": "Head"}], "components": {' ..
                            table.concat(components, ", ") .. "}}"))
end

local function InstanceOf(class)
    if class.isComponent and (Random(40) == 1 or not Test:ClassOf(instances[class.name])) then
        Spawn(class)
    end
    return instances[class.name] or class.luaName ~= "" and _G[class.luaName]
end

local Poke

local function DestroyIfAlive(proxy)
    if Test:ClassOf(proxy) then
        pcall(Test.Destroy, Test, proxy)
    end
end

local function Callback(self)
    local mischief = Random(6)
    return function()
        if mischief == 1 then
            error(Random(2) == 1 and "hostile" or {})
        elseif mischief == 2 then
            DestroyIfAlive(self)
        elseif mischief == 3 and depth < 3 then
            Poke()
        end
        return Pick(kNumbers)
    end
end

local function Value(self, nested)
    local kind = Random(nested and 13 or 16)
    if kind <= 6 then
        return Pick(kNumbers)
    elseif kind <= 8 then
        return Pick(kTexts)
    elseif kind == 9 then
        return Random(2) == 1
    elseif kind <= 11 then
        return Pick(proxies)
    elseif kind == 12 then
        return Callback(self)
    elseif kind >= 15 then
        local fields = {}
        for _ = 2, Random(12) do
            fields[Pick(kFields)] = Value(self, Random(4) > 1)
        end
        return fields
    end
end

local function Trace(class, member, ...)
    if kTrace then
        local values = table.pack(...)
        for i = 1, values.n do
            values[i] = Test:ClassOf(values[i]) or tostring(values[i]):sub(1, 24)
        end
        io.stderr:write(("  "):rep(depth), class.name, " ", member, " ", table.concat(values, ", "), "\n")
    end
end

local function CallMethod(class, self, name)
    local arguments = {n = Random(10) - 1}
    for i = 1, arguments.n do
        arguments[i] = Value(self)
    end
    Trace(class, name, table.unpack(arguments, 1, arguments.n))
    local receiver = Random(30) == 1 and Value(self) or self
    Remember((self[name](receiver, table.unpack(arguments, 1, arguments.n))))
end

local function TouchKey(class, self, key)
    local value = Value(self)
    Trace(class, key .. " =", value)
    Remember(self[key])
    self[key] = value
    rawset(self, key, nil) -- a raw copy would hide the key from the host
end

function Poke()
    local class = Pick(classes)
    local self = InstanceOf(class)
    local member = Random(#class.methods + #class.keys)
    depth = depth + 1
    if self and member > #class.methods then
        pcall(TouchKey, class, self, class.keys[member - #class.methods])
    elseif self and not kSkipped[class.methods[member]] then
        pcall(CallMethod, class, self, class.methods[member])
    end
    depth = depth - 1
end

-- A class comes up in proportion to its members.
for _, class in ipairs(Test:Classes()) do
    if class.name ~= "TestTable" then
        classByName[class.name] = class
        for _ = 1, #class.methods + #class.keys, 8 do
            table.insert(classes, class)
        end
    end
end

Test:Write("Levels/Empty.json", [[{"objects": [{"layer": "Ground", "position": [0, -0.5, 0],
    "components": {"BoxCollider": {"size": [20, 1, 20]}}}]}]])

Test:Case("nothing that a script passes brings the client down", function()
    Test:IgnoreProblems()
    for call = 1, kCalls do
        if call % kCallsPerLevel == 1 then
            Game:LoadLevel("Empty", function() end)
        end
        Poke()
        if call % kCallsPerFrame == 0 then
            Test:Wait()
        end
    end

    local frame, frames = Test:Recorder()
    Game.Update = frame
    Test:Wait(2)
    Test:Equal(#frames, 2, "the host still runs its frames")
end)
