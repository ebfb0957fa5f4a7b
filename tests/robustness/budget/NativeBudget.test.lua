-- What scripts make natively counts against their budget, as their Lua heap does: a hoard is refused
-- with "not enough memory" long before the system runs out, letting go needs no memory, and what
-- was let go can be had again. The app's budget is 32 MB.

-- Far more than fit, should the budget fail.
local kAttempts = 3000000
local kText = string.rep("x", 10000)

local Hoarding = dofile("Support/Hoard.lua")

local function Hoard(make)
    return Hoarding.Until(kAttempts, make)
end

-- Calls let go on each, in pcall; how many failed, and the first error.
local function LetGo(kept, letGo)
    local failed, first = 0, nil
    for _, each in ipairs(kept) do
        local ok, problem = pcall(letGo, each)
        if not ok then
            failed = failed + 1
            first = first or problem
        end
    end
    return failed, first
end

-- Hoards twice, letting go in between: the second hoard must get nine tenths of the first.
local function HoardTwice(make, letGo)
    local kept, problem = Hoard(make)
    Test:Equal(problem, "not enough memory")
    local first = #kept
    Test:Equal(first > 10, true, "made before the budget was spent: " .. first)
    Test:Wait(2)
    Test:Equal({LetGo(kept, letGo)}, {0}, "what failed to let go")
    -- The proxies of what was destroyed are garbage only once the frame has ended: the host
    -- collects them before it refuses.
    kept = nil
    collectgarbage()
    Test:Wait(3)
    local again, second = Hoard(make)
    Test:Equal(second, "not enough memory")
    Test:Equal(#again >= 0.9 * first, true, "the second hoard: " .. #again .. " of " .. first)
    LetGo(again, letGo)
    again = nil
    Test:Wait(2)
    collectgarbage()
end

local function Layout()
    UIManager:Init()
    return UIManager:CreateLayout("Hoard")
end

Test:Case("empty objects are refused at the budget and given back when destroyed", function()
    HoardTwice(function() return ResManager:CreateEmptyObject("Hoarded") end,
               function(object) ResManager:DestroyObject(object) end)
end)

Test:Case("labels with long texts are refused at the budget and given back", function()
    local root = Layout()
    local count = 0
    HoardTwice(function()
        count = count + 1
        local label = UIManager:AddChildI(root, "label", "L" .. count)
        label.text = kText
        return label
    end, function(label) UIManager:DestroyUI(label) end)
end)

Test:Case("clones of a label are refused at the budget, and the children cleared at once", function()
    local root = Layout()
    local function Original()
        local label = UIManager:AddChildI(root, "label", "Original")
        label.text = kText
        return label
    end
    local label = Original()
    local clones, problem = Hoard(function() return UIManager:CloneUI(label, "Copy") end)
    Test:Equal(problem, "not enough memory")
    -- Laid out and drawn with the budget spent: the host still has what it needs.
    Test:Wait(2)
    Test:Equal({pcall(UIManager.ClearChildren, UIManager, root)}, {true})
    local first = #clones
    clones = nil
    Test:Wait(2)
    collectgarbage()
    label = Original()
    local again = Hoard(function() return UIManager:CloneUI(label, "Copy") end)
    Test:Equal(#again >= 0.9 * first, true, "clones after clearing: " .. #again .. " of " .. first)
    UIManager:ClearChildren(root)
    again = nil
    Test:Wait(2)
    collectgarbage()
end)

Test:Case("a refused call makes nothing", function()
    local live
    local kept, problem = Hoard(function()
        local object = ResManager:CreateEmptyObject("Hoarded")
        live = Test:LiveObjects()
        return object
    end)
    Test:Equal(problem, "not enough memory")
    Test:Equal(Test:LiveObjects(), live, "live objects after the refused call")
    LetGo(kept, function(object) ResManager:DestroyObject(object) end)
    kept = nil
    Test:Wait(2)
    collectgarbage()
end)
