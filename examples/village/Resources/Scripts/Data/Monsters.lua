-- Who lives in the camp beyond the gate.
--
-- A blow lands in `area`, `windUp` seconds after it is marked on the ground. The next begins `pause`
-- seconds later. `loot` always drops, and `trophy` only the first time.

local Items = Import("Data/Items")
local Layout = Import("Data/Layout")

-- By the layout's model id.
local kBreeds = {
    [201] = {
        model = "Monster",
        name = "Goblin", level = 1, health = 70, speed = 4.2, sight = 8, experience = 30,
        damage = 4, reach = 1.9, area = {radius = 2.6, angle = 100}, windUp = 0.45, pause = 1.8,
        loot = {Items.Coin},
    },
    [202] = {
        model = "Boss",
        name = "Chief Grub", level = 4, health = 260, speed = 3.2, sight = 5, experience = 110,
        damage = 12, reach = 2.8, area = {radius = 3.8}, windUp = 1.1, pause = 2.2, knockBack = 2.5,
        isHeavy = true, loot = {Items.Gem, Items.Potion, Items.Coin},
    },
}

-- One for each monster, in the layout's order.
local kTrophies = {Items.Axe, Items.Apple, Items.Potion, Items.Armour}

local Monsters = {}

for _, places in ipairs({Layout.monster, Layout.boss}) do
    for _, place in ipairs(places) do
        local monster = {
            x = place.x, z = place.z, direction = place.fDir, trophy = kTrophies[#Monsters + 1],
        }
        table.insert(Monsters, setmetatable(monster, {__index = kBreeds[place.dwModelID]}))
    end
end

return Monsters
