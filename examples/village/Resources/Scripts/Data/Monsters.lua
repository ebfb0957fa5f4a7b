-- Who lives in the camp beyond the gate.
--
-- A blow lands in `area`, `windUp` seconds after it is marked on the ground. The next begins `pause`
-- seconds later. `loot` always drops, and `trophy` only the first time.

local Items = Import("Data/Items")

local kBreeds = {
    Monster = {
        name = "Goblin", level = 1, health = 70, speed = 4.2, sight = 8, experience = 30,
        damage = 6, reach = 1.9, area = {radius = 2.6, angle = 100}, windUp = 0.45, pause = 1.5,
        loot = {Items.Coin},
    },
    Boss = {
        name = "Chief Grub", level = 4, health = 260, speed = 3.2, sight = 5, experience = 110,
        damage = 18, reach = 2.8, area = {radius = 3.8}, windUp = 1.1, pause = 2.2, knockBack = 2.5,
        isHeavy = true, loot = {Items.Gem, Items.Potion, Items.Coin},
    },
}

local Monsters = {
    {model = "Monster", x = 10.5, z = 31.5, direction = 215, trophy = Items.Axe},
    {model = "Monster", x = 14, z = 30.5, direction = 170, trophy = Items.Apple},
    {model = "Monster", x = 11.5, z = 35.5, direction = 100, trophy = Items.Helmet},
    {model = "Boss", x = 18.5, z = 38.5, direction = 225, trophy = Items.Armour},
}

for _, monster in ipairs(Monsters) do
    setmetatable(monster, {__index = kBreeds[monster.model]})
end

return Monsters
