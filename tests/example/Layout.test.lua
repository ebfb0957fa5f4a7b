-- needs: example
local Creatures = Import("World/Creatures")
local Play = dofile("Support/Play.lua")

Test:Case("the exporter's texts and nesting are read back", function()
    Test:Equal(Import("Core/Json").Decode([[{"a\"\\u\u000a1":[[1,-2.5E+01],{}],"b":null}]]),
        {['a"\\u\n1'] = {{1, -25}, {}}})
end)

Test:Case("villagers and monsters stand where the layout has them", function()
    Play.EnterVillage()
    Test:Equal({#Creatures.All("villager"), #Creatures.All("monster")}, {5, 4})
    for name, place in pairs({["Tilda"] = {7.2, -22.6}, ["Chief Grub"] = {18.5, 38.5}}) do
        local x, _, z = Play.Creature(name).actor:GetPosition()
        Test:Near({x, z}, place, 0.01, name)
    end
end)
