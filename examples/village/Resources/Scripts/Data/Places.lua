-- The land that the maps show, and its places.

return {
    -- The level runs this far from its centre, each way.
    reach = 60,
    gate = {x = 0, z = 10},
    named = {
        {name = "Gate", icon = "MapGate", x = 0, z = 10},
        {name = "Inn", icon = "MapHouse", x = -14.5, z = -6},
        {name = "Farm", icon = "MapHouse", x = 14.8, z = -30.2},
        {name = "Windmill", icon = "MapPin", x = 33, z = -6},
        {name = "Pond", icon = "MapPin", x = -31, z = -33},
        {name = "Stone circle", icon = "MapPin", x = -26, z = 37},
        {name = "Goblin camp", icon = "MapMonster", x = 16, z = 36},
    },
}
