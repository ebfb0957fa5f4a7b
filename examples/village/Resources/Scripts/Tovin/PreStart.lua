-- The host runs this file first, and then calls prestart.

local modules = {}

-- Runs a script of the bundle once, and gives what it returned.
function Import(name)
    if modules[name] == nil then
        modules[name] = dofile(name .. ".lua") or true
    end
    return modules[name]
end

-- Without this the host keeps quiet about some failures, such as those of a walk's callbacks.
Game:EnableLog(true)

Import("HostHooks")

-- The host reads this once prestart has run.
tabDisplaySettings = Import("Data/DisplayPresets")

-- These levels are only to be looked at; the game does not start over them.
local kExhibits = {
    Gallery = true, Showcase = true, VillageLayout = true, Trials = true, ModelTrial = true,
    Lanterns = true,
}

function prestart()
    if kExhibits[Game:GetLoadedLevel()] then
        return
    end
    for _, feature in ipairs(Import("Features")) do
        Import(feature)
    end
    Import("Core/Events").Emit("Started")
end
