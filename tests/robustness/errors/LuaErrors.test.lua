-- Lua's own errors, raised inside the host while a script calls it, end only what failed.

local Ui = dofile("Support/Ui.lua")

local kWidgets = [[{"name": "A", "components": {"UILabel": {"text": "a"}, "VUIWidget": {}}},
    {"name": "B", "components": {"UILabel": {"text": "b"}, "VUIWidget": {}}}]]
local kPanels = 3
local kChildren = 60

local function Templates()
    local names = {}
    for i = 1, kPanels do
        names[i] = Ui.PanelTemplate(kWidgets)
    end
    return names
end

-- Garbage whose finaliser fails while it is armed: what the collector finds elsewhere must not
-- fail the test's own code.
local armed = false

local function Litter(count)
    for _ = 1, count do
        setmetatable({}, {__gc = function()
            if armed then
                error("a finaliser fails")
            end
        end})
    end
end

-- Loads each panel at once inside pcall, and closes it as soon as it is there. Counts the loads
-- refused to the script for memory.
local function LoadAll(names, before, loads)
    for _, name in ipairs(names) do
        before()
        local ok, problem = pcall(UIManager.Load, UIManager, name, "UIRoot", function(panel)
            loads.done = loads.done + 1
            UIManager:HideUI(panel, true)
        end, function() end, true)
        if not ok and problem == "not enough memory" then
            loads.refused = (loads.refused or 0) + 1
        end
    end
end

-- Takes every warning and error so far, each of which must hold one of the texts.
local function ExpectOnly(texts)
    local problems = Test:TakeProblems()
    for _, problem in ipairs(problems) do
        local known = false
        for _, text in ipairs(texts) do
            known = known or problem:find(text, 1, true) ~= nil
        end
        Test:Equal(known, true, problem)
    end
    return problems
end

-- Whether one of them names an object and its class, as a failed hook or routine does.
local function Named(problems)
    for _, problem in ipairs(problems) do
        if problem:match("^[^:]+ %(%a+%): ") then
            return true
        end
    end
    return false
end

-- Loads each panel once the fault is gone, after closing those that failures left open: a panel that
-- arrived but could not be reported is never reported. Gives the live objects, which must be as
-- they were.
local function Recover(names)
    for _, name in ipairs(names) do
        if Test:Inspect("UIRoot/" .. name) then
            UIManager:HideUI(Test:Object("UIRoot/" .. name), true)
        end
    end
    Test:Wait()
    local loads = {done = 0}
    LoadAll(names, function() end, loads)
    Test:Equal(loads.done, kPanels)
    Test:Wait(2)
    return Test:LiveObjects()
end

-- A finaliser never runs inside a host call, nor fails what the collector interrupted: it runs
-- between frames, or where no host call is under way, and its failure is logged.
local function FinaliserFailures()
    local problems = ExpectOnly({"error in __gc metamethod (", "a finaliser fails"})
    Test:Equal(#problems > 0, true, "the failures are logged")
    for _, problem in ipairs(problems) do
        Test:Equal(problem:find("^error in __gc metamethod %(.*a finaliser fails%)$") ~= nil,
                   true, problem)
    end
end

Test:Case("a finaliser that fails while panels are built leaves every load whole", function()
    Ui.Start()
    local names = Templates()
    local objects = Recover(names)
    local loads = {done = 0}
    armed = true
    for _ = 1, 500 do
        pcall(LoadAll, names, function() Litter(20) end, loads)
        Test:Wait()
    end
    collectgarbage()
    Test:Wait()
    armed = false
    FinaliserFailures()
    Test:Equal(loads.done, 500 * kPanels, "every load")
    Test:Equal(Recover(names), objects)
end)

Test:Case("a finaliser that fails while a tree's hooks run leaves the hooks whole", function()
    local children = {}
    for i = 1, kChildren do
        children[i] = ('{"name": "C%d", "components": {"LuaObject": {}}}'):format(i)
    end
    local json = '{"name": "Box", "children": [' .. table.concat(children, ",") .. "]}"
    local sizes = {}
    -- The garbage is made while the collector waits, and a collector that never rests finds it
    -- during the hooks.
    local pause = collectgarbage("setpause", 0)
    armed = true
    for _ = 1, 30 do
        collectgarbage("stop")
        Litter(200)
        collectgarbage("restart")
        pcall(Test.Spawn, Test, json)
        collectgarbage()
        local box = Test:Inspect("Box") or Test:Inspect("Box(Clone)")
        if box then
            sizes[#sizes + 1] = #box.children
            Test:Destroy(box.path)
        end
    end
    Test:Wait()
    armed = false
    collectgarbage("setpause", pause)
    Test:Equal(#sizes, 30, "every tree is built")
    for _, size in ipairs(sizes) do
        Test:Equal(size, kChildren, "a whole tree")
    end
    FinaliserFailures()
end)

Test:Case("a script at its budget that goes on loading panels", function()
    Ui.Start()
    local names = Templates()
    local objects = Recover(names)
    local loads = {done = 0}
    local hoard, piece = {}, string.rep("x", 200)
    local filled = pcall(function()
        for count = 1, math.huge do
            hoard[count] = piece .. count
        end
    end)
    local function Release()
        for _ = 1, 3 do
            hoard[#hoard] = nil
        end
        collectgarbage()
    end
    -- The hoard may have ended with the budget spent to the last byte.
    Release()
    Test:Equal(filled, false)
    for _ = 1, 400 do
        pcall(LoadAll, names, Release, loads)
    end
    Test:Wait()
    hoard = nil
    collectgarbage()
    -- A load that finds no memory is refused whole, to the script; what is logged names its object.
    Test:Equal((loads.refused or 0) > 0, true, "loads are refused to the script")
    local problems = ExpectOnly({"not enough memory", "the Lua stack"})
    for _, problem in ipairs(problems) do
        Test:Equal(Named({problem}), true, problem)
    end
    Test:Equal(Recover(names), objects)
end)
