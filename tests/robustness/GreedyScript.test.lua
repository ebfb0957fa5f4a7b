-- A script that takes all the memory that it can is refused by Lua, and the host goes on.

local kMegabyte = 1000000
local kKilobytes = 10000
-- Far more than the scripts' budget, but not all that the machine has, should the budget fail.
local kMostBytes = 1000000000

-- Keeps texts of each size in turn until memory runs out, then lets them all go. Gives how many
-- texts it held after each size, and the errors.
local function Hoard(...)
    local hoard, held, problems = {}, {}, {}
    for round, size in ipairs({...}) do
        local piece = string.rep("x", size)
        local ok, problem = pcall(function()
            for count = 1, kMostBytes // size do
                hoard[#hoard + 1] = piece .. count
            end
        end)
        held[round] = #hoard
        problems[round] = ok and "none" or problem
    end
    hoard = nil
    collectgarbage()
    return held, problems
end

Test:Case("a greedy script gets not enough memory, and gets it back after letting go", function()
    local held, problems = Hoard(kMegabyte, kKilobytes)
    Test:Equal(problems, {"not enough memory", "not enough memory"})
    Test:Equal(held[1] > 100, true, "texts of a megabyte")
    Test:Equal(held[2] > held[1], true, "texts of 10 KB")
    Test:Wait()
    local again = Hoard(kMegabyte)
    Test:Near(again[1], held[1], 1, "the same room, the second time")
    local box = Test:Spawn('{"name": "Box"}')
    Test:Equal(box.name, "Box")
end)

-- Fills the budget to the last few bytes and keeps it for a call, then gives what pcall gave.
local function AtSpentBudget(call)
    local hoard, list = {}, nil
    for _, size in ipairs({kMegabyte, kKilobytes}) do
        local piece = string.rep("x", size)
        pcall(function()
            for count = 1, kMostBytes // size do
                hoard[#hoard + 1] = piece .. count
            end
        end)
    end
    pcall(function()
        while true do
            list = {list}
        end
    end)
    local ok, problem = pcall(call)
    hoard, list = nil, nil
    collectgarbage()
    return ok, problem
end

Test:Case("a host call at a spent budget raises not enough memory, and makes nothing", function()
    local live = Test:LiveObjects()
    local ok, problem = AtSpentBudget(function() return ResManager:CreateEmptyObject("Late") end)
    Test:Equal({ok, problem}, {false, "not enough memory"})
    Test:Equal(Test:LiveObjects(), live, "live objects")
end)
