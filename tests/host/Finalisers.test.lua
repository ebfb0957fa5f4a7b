-- A script's finaliser never runs inside a host call: the collector may find the garbage there,
-- but the finaliser waits for the call to return and runs once, between frames.

local kChildren = 60
local kGarbage = 200

local function Tree()
    local children = {}
    for i = 1, kChildren do
        children[i] = ('{"name": "C%d", "components": {"LuaObject": {}}}'):format(i)
    end
    return '{"name": "Tree", "children": [' .. table.concat(children, ",") .. "]}"
end

-- Garbage made while the collector waits, each with a finaliser that counts its runs and notes
-- those inside the host call. A collector that never rests and does a whole cycle at each step
-- then finishes it at the first allocation of the call, which builds a tree of objects bound to
-- Lua.
local kWholeCycle = 1000000000

local function FinishDuringCall(setter, finaliser)
    local runs, inside, calling = {}, 0, false
    local tree = Tree()
    local pause = collectgarbage("setpause", 0)
    local stepmul = collectgarbage("setstepmul", kWholeCycle)
    collectgarbage("stop")
    for i = 1, kGarbage do
        setter({}, {__gc = function()
            runs[i] = (runs[i] or 0) + 1
            inside = inside + (calling and 1 or 0)
            finaliser()
        end})
    end
    collectgarbage("restart")
    calling = true
    Test:Spawn(tree)
    calling = false
    collectgarbage("setpause", pause)
    collectgarbage("setstepmul", stepmul)
    Test:Equal(#Test:Inspect("Tree").children, kChildren, "a whole tree")
    Test:Destroy("Tree")
    -- The rest is collected inside pcall, a host call too, and finished by the next frame.
    for _ = 1, 2 do
        pcall(collectgarbage)
        Test:Wait()
    end
    return runs, inside
end

local kSetters = {
    setmetatable = setmetatable,
    ["debug.setmetatable"] = debug.setmetatable,
}

for name, setter in pairs(kSetters) do
    Test:Case("a finaliser given by " .. name .. " waits for the host call, and runs once", function()
        local runs, inside = FinishDuringCall(setter, function() end)
        Test:Equal(inside, 0, "finalisers run inside the call")
        for i = 1, kGarbage do
            Test:Equal(runs[i], 1, "the runs of finaliser " .. i)
        end
    end)
end

Test:Case("a finaliser that fails after a host call is logged as Lua's, and ends nothing", function()
    local runs, inside = FinishDuringCall(setmetatable, function() error("last words") end)
    Test:Equal(inside, 0, "finalisers run inside the call")
    Test:Equal(#runs, kGarbage)
    local problems = Test:TakeProblems()
    Test:Equal(#problems > 0, true, "the failures are logged")
    for _, problem in ipairs(problems) do
        Test:Equal(problem:find("error in __gc metamethod (", 1, true) ~= nil, true, problem)
        Test:Equal(problem:find("last words", 1, true) ~= nil, true, problem)
    end
end)

Test:Case("a metatable keeps its own finaliser where it is not Lua's", function()
    local finaliser = function() end
    local mt = {__gc = finaliser}
    setmetatable({}, mt)
    local wrapped = rawget(mt, "__gc")
    Test:Equal(debug.getinfo(wrapped, "S").what, "C", "a Lua finaliser is wrapped")
    setmetatable({}, mt)
    Test:Equal(rawget(mt, "__gc"), wrapped, "once")
    local plain = {__gc = print}
    setmetatable({}, plain)
    Test:Equal(rawget(plain, "__gc"), print, "a C finaliser is left as it is")
    Test:Equal(select(2, pcall(setmetatable, setmetatable({}, {__metatable = 1}), {})),
               "cannot change a protected metatable")
end)
