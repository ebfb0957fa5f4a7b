-- needs: graphics
-- What a call makes is admitted whole, with all that it builds later when it is drawn: once drawn,
-- the scripts' native memory stays within the budget and leaves Lua its last sixteenth, so the
-- script still runs and can let go. The app's budget is 32 MB.

local kText = string.rep("x", 10000)
local kAttempts = 100000

local function Layout()
    UIManager:Init()
    return UIManager:CreateLayout("Hoard")
end

local Hoarding = dofile("Support/Hoard.lua")

local function Hoard(make)
    return Hoarding.Until(kAttempts, make)
end

-- After the frames that lay out and draw it all.
local function ExpectRoomForLua(note)
    Test:Wait(2)
    local native, budget = Test:NativeBytes(), Test:Budget()
    Test:Equal(native <= budget * 15 / 16, true,
               note .. ": " .. math.floor(native / 1024) .. " KB of " .. math.floor(budget / 1024))
    Test:Equal(pcall(string.rep, "y", 100000), true, note .. ": Lua can still allocate")
end

local function LetGo(root)
    UIManager:ClearChildren(root)
    Test:Wait(2)
    collectgarbage()
end

Test:Case("labels drawn with their effects stay within the budget", function()
    local root = Layout()
    local kRuled = "[u][s]" .. kText .. "[/s][/u]"
    for _, case in ipairs({{0, "none", kText}, {1, "shadow", kText}, {2, "thick outline", kText},
                           {0, "underlined and struck through", kRuled}}) do
        local effect, name, text = table.unpack(case)
        local count = 0
        local labels, problem = Hoard(function()
            count = count + 1
            local label = UIManager:AddChildI(root, "label", "L" .. count)
            label.effectStyle = effect
            label.effectDistance = {x = 3, y = 3}
            label.text = text
            return label
        end)
        Test:Equal(problem, "not enough memory", name)
        Test:Equal(#labels > 0, true, name .. ": labels made")
        ExpectRoomForLua(name)
        labels = nil
        LetGo(root)
    end
end)

Test:Case("an effect given to a printed label is admitted before it changes", function()
    local root = Layout()
    local labels = Hoard(function()
        local label = UIManager:AddChildI(root, "label", "Plain")
        label.text = kText
        return label
    end)
    Test:Wait(2)
    local outlined = 0
    for _, label in ipairs(labels) do
        if pcall(function() label.effectStyle = 2 end) then
            outlined = outlined + 1
        else
            Test:Equal(label.effectStyle, 0, "a refused effect")
        end
    end
    Test:Equal(outlined < #labels, true, "outlined " .. outlined .. " of " .. #labels)
    ExpectRoomForLua("outlined")
    labels = nil
    LetGo(root)
end)

Test:Case("a label printed in little room keeps what it was admitted for, to print in more", function()
    local root = Layout()
    local count = 0
    local function Clamped()
        count = count + 1
        local label = UIManager:AddChildI(root, "label", "L" .. count)
        label.overflow = 1 -- clamped to its room
        label.width, label.height = 400, 20
        label.text = kText
        return label
    end
    local first = Hoard(Clamped)
    Test:Wait(2)
    local second = Hoard(Clamped)
    Test:Wait(2)
    for _, labels in ipairs({first, second}) do
        for _, label in ipairs(labels) do
            label.height = 100000
        end
    end
    ExpectRoomForLua(#first .. " and " .. #second .. " labels in more room")
    first, second = nil, nil
    LetGo(root)
end)

Test:Case("clones of a tree of long texts stay within the budget once drawn", function()
    local root = Layout()
    local parent = UIManager:AddChildI(root, "label", "Parent")
    for i = 1, 6 do
        UIManager:AddChildI(parent, "label", "Child" .. i).text = kText
    end
    local clones, problem = Hoard(function() return UIManager:CloneUI(parent, "Copy") end)
    Test:Equal(problem, "not enough memory")
    ExpectRoomForLua(#clones .. " clones")
    clones = nil
    LetGo(root)
end)

Test:Case("a copy that does not fit is refused whole, however small its parts", function()
    local root = Layout()
    local parent = UIManager:AddChildI(root, "label", "Parent")
    -- Until a second tree's objects and components would pass the budget.
    local budget = Test:Budget()
    local count = 0
    while 2 * Test:NativeBytes() + collectgarbage("count") * 1024 < budget do
        count = count + 1
        UIManager:AddChildI(parent, "label", "C" .. count)
    end
    collectgarbage()
    local live, native = Test:LiveObjects(), Test:NativeBytes()
    local ok, problem = pcall(UIManager.CloneUI, UIManager, parent, "Copy")
    Test:Equal({ok, problem}, {false, "not enough memory"}, count .. " children")
    Test:Equal(Test:LiveObjects(), live, "live objects after the refused copy")
    Test:Equal(Test:NativeBytes() <= native, true, "held after the refused copy")
    ExpectRoomForLua("after the refused copy")
    LetGo(root)
end)
