-- The registered classes, and the tables of theirs that have been seen.

local Dice = Test:Require("robustness/driver/Dice")

local Targets = {classes = {}, recent = {Game}} -- the recent ones may have died since

local kRemembered = 32
local kFewClasses = 12

local classByName = {}
local moduleClasses = {} -- by table: a module has no object behind it

for _, class in ipairs(Test:Classes()) do
    if class.name ~= "TestTable" then
        classByName[class.name] = class
        table.insert(Targets.classes, class)
    end
end

-- `members` are all its methods and keys, and `rarities` those that it shares with few other classes.
local function ListMembers()
    local owners = {}
    for _, class in ipairs(Targets.classes) do
        class.members = {}
        for _, names in ipairs({class.methods, class.keys}) do
            for _, name in ipairs(names) do
                table.insert(class.members, {name = name, isMethod = names == class.methods})
                owners[name] = (owners[name] or 0) + 1
            end
        end
    end
    for _, class in ipairs(Targets.classes) do
        class.rarities = {}
        for _, member in ipairs(class.members) do
            if owners[member.name] <= kFewClasses then
                table.insert(class.rarities, member)
            end
        end
    end
end

ListMembers()

-- Nil for anything but a module or the table of a live object.
function Targets.ClassOf(value)
    return type(value) == "table" and (moduleClasses[value] or classByName[Test:ClassOf(value)]) or nil
end

function Targets.IsModule(value)
    return moduleClasses[value] ~= nil
end

function Targets.Note(value)
    local class = Targets.ClassOf(value)
    if class then
        class.instance = value
        Dice.Keep(Targets.recent, value, kRemembered)
    end
    return class
end

function Targets.AddModule(className, module)
    moduleClasses[module] = classByName[className]
    Targets.Note(module)
end

for _, class in ipairs(Targets.classes) do
    -- Names that begin with "__" hold the methods of a class.
    local module = not class.luaName:find("^__") and (_G[class.luaName] or _G[class.name])
    if module then
        Targets.AddModule(class.name, module)
    end
end

return Targets
