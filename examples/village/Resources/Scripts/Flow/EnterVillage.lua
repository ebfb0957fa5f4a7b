-- From the login to the village: loads the level and puts the hero on the south road.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")

local start = Import("Data/Layout").BornPos["1"]

Events.On("LoggedIn", function(name)
    Game:LoadLevelAsync("Village", function(isLoaded, _, progress)
        Events.Emit("LoadProgress", progress)
        if isLoaded then
            Scene:Reset()
            Creatures.Spawn({kind = "hero", model = "Hero", name = name, x = start.x, z = start.z})
            Events.Emit("WorldReady")
        end
    end)
end)
