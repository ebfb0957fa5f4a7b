-- A host call that finds no memory is refused whole: the script's pcall gets "not enough memory",
-- nothing is logged, and everything is as it was before the call. The app's budget is 32 MB
-- (fixtures/app.json).

-- Large enough that loading it needs more of the pool than a spent budget leaves in its blocks.
local kLevelObjects = 3000
local function LevelWithLamp()
    local objects = {'{"name": "Lamp"}'}
    for i = 1, kLevelObjects do
        objects[#objects + 1] = ('{"name": "O%d"}'):format(i)
    end
    return '{"objects": [' .. table.concat(objects, ", ") .. "]}"
end
Test:Write("Levels/Small.json", LevelWithLamp())

local Hoarding = dofile("Support/Hoard.lua")

-- Keeps empty objects until the budget refuses one.
local function Spend()
    local kept, problem = Hoarding.Until(3000000, function()
        return ResManager:CreateEmptyObject("Hoarded")
    end)
    Test:Equal(problem, "not enough memory", "the hoard's end")
    return kept
end

local function LetGo(kept)
    for _, object in ipairs(kept) do
        ResManager:DestroyObject(object)
    end
    collectgarbage()
    Test:Wait(2)
end

local function Lamp(lamp)
    local seen = Test:Inspect(lamp)
    return {seen.activeInTree, seen.components.LuaLight ~= nil, seen.components.Light ~= nil}
end

-- A lamp whose LuaLight is still to be made, as it has never been active, under a parent that is
-- off; its Light is made when it first comes to life. Each change brings it to life.
local kLampChanges = {
    ["switching its parent on"] = function(parent) parent.active = true end,
    ["moving it under a parent that is on"] = function(_, lamp, lit) lamp.parent = lit end,
}

-- What a sound change gives: refused with the lamp as it was (under its parent, not active in
-- tree, with its LuaLight and no Light), or made whole, Light included. The budget may still have
-- room for a Light in a block that its pool holds already.
local function Verdict(refused, underParent, lamp)
    if refused[1] then
        return {"made whole", lamp}
    end
    return {refused[2], underParent, lamp}
end

local kRefusedWhole = {"not enough memory", true, {false, true, false}}
local kMadeWhole = {"made whole", {true, true, true}}

Test:Case("a change whose hook is refused changes nothing, and is made once there is memory", function()
    local seen = {}
    for change, make in pairs(kLampChanges) do
        local parent = Test:Spawn('{"name": "Parent"}')
        local lit = Test:Spawn('{"name": "Lit"}')
        local lamp = Test:Spawn('{"name": "Lamp"}', parent)
        parent.active = false
        Game:AddComponent(lamp, "LuaLight")
        local kept = Spend()
        local refused = {pcall(make, parent, lamp, lit)}
        local verdict = Verdict(refused, lamp.parent == parent, Lamp(lamp))
        LetGo(kept)
        make(parent, lamp, lit)
        seen[change] = {refused[1] and kMadeWhole or kRefusedWhole, Lamp(lamp)}
        Test:Equal(verdict, seen[change][1], change)
        Test:Destroy(parent)
        Test:Destroy(lit)
    end
    -- With memory, the same change makes the lamp whole: active in tree, with a LuaLight and a
    -- Light.
    for change, result in pairs(seen) do
        Test:Equal(result[2], {true, true, true}, change .. ", with memory")
    end
end)

Test:Case("a level load that is refused leaves no request behind", function()
    local loaded, calls = Test:Recorder()
    local kept = Spend()
    local refused = {pcall(Game.LoadLevel, Game, "Small", loaded)}
    LetGo(kept)
    Test:Equal(refused, {false, "not enough memory"})
    Game:LoadLevel("Small", loaded)
    Test:Wait(3)
    Test:Equal(calls, {{true, "Small", 1}})
    Test:Equal(Game:Find("Lamp").name, "Lamp")
end)

Test:Case("no finaliser runs inside the call whose memory is collected for it", function()
    UIManager:Init()
    local victim = UIManager:CreateLayout("Victim")
    collectgarbage("stop")
    -- Garbage to collect once the budget is spent, and a finaliser that must wait for the call.
    local litter = {}
    for i = 1, 64 do
        litter[i] = string.rep("x", 65536) .. i
    end
    local calling, ranInside = false, nil
    local kept = Spend()
    Test:Wait()
    litter = nil
    setmetatable({}, {__gc = function()
        ranInside = calling
        UIManager:DestroyLayout(victim)
    end})
    local child
    calling = true
    local added = pcall(function() child = UIManager:AddChildI(victim, "label", "Child") end)
    calling = false
    collectgarbage("restart")
    Test:Equal({added, ranInside}, {true, nil}, "the call, and whether the finaliser ran in it")
    Test:Equal(child.parent, victim)
    LetGo(kept)
    Test:Equal(ranInside, false, "the finaliser ran after the call")
end)

-- Lua's heap gives out after n growths inside the call, for each n until the call succeeds. Each
-- time the call must be refused whole and leave nothing, or succeed and give what it made, bound.
-- Gives what went wrong, if anything.
local kMostGrowths = 400

local function Sweep(call, check)
    -- Once first, for what stays loaded.
    check(call())
    Test:Wait()
    local live = Test:LiveObjects()
    for growths = 0, kMostGrowths do
        local ok, result = Test:CallWithLuaGrowths(growths, call)
        if ok then
            check(result)
            return nil
        end
        Test:Wait()
        local left = Test:LiveObjects() - live
        if result ~= "not enough memory" or left ~= 0 then
            return ("after %d growths: %s, %d objects left"):format(growths, tostring(result), left)
        end
    end
    return "never had enough"
end

Test:Case("what a call makes is made whole or not at all, wherever Lua's memory runs out", function()
    UIManager:Init()
    local layout = UIManager:CreateLayout("Layout")
    local original = UIManager:AddChildI(layout, "label", "Original")
    for i = 1, 3 do
        UIManager:AddChildI(original, "sprite", "S" .. i)
    end
    local calls = {
        ["Scene:CreateEntityI"] = {
            function() return Scene:CreateEntityI("Things/Box", 7) end,
            function(entity)
                Test:Equal({Scene:GetEntity(7), entity.name}, {entity, "Box"})
                Scene:RemoveEntity(7, 0)
            end},
        ["ResManager:CreateEmptyEntity"] = {
            function() return ResManager:CreateEmptyEntity() end,
            function(entity)
                Test:Equal(entity.name, "Object")
                ResManager:DestroyObject(entity)
            end},
        ["UIManager:AddChildI"] = {
            function() return UIManager:AddChildI(layout, "label", "Child") end,
            function(child)
                Test:Equal(child.parent, layout)
                UIManager:DestroyUI(child)
            end},
        ["UIManager:CloneUI"] = {
            function() return UIManager:CloneUI(original, "Twin") end,
            function(clone)
                Test:Equal({clone.parent, clone.S3.name}, {layout, "S3"})
                UIManager:DestroyUI(clone)
            end},
    }
    local faults = {}
    for name, call in pairs(calls) do
        faults[name] = Sweep(table.unpack(call))
    end
    Test:Equal(faults, {})
end)
