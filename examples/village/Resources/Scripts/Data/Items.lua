-- Everything that can be looted, carried or worn. Events pass these tables themselves.
--
-- `model` is what it looks like as loot, if not a sack. What can be worn has a `slot`, and a `look`
-- for it: a mesh part for "head" and "body", a weapon's name for "weapon", and a skeleton's name for
-- "build", with the `stature` that it gives. It adds its `power` to the hero's. What is `bare` is
-- how the hero looks with nothing in that slot, which nobody carries. What is eaten or drunk `heals`
-- that much.

local Items = {
    Tunic = {name = "Linen tunic", icon = "IconTunic", text = "Light, and nearly clean.",
             slot = "body", look = "Art/Actors/HeroTunic", power = 40},
    Armour = {name = "Plate armour", icon = "IconArmour", text = "Dented in all the right places.",
              slot = "body", look = "Art/Actors/HeroArmour", power = 320},
    Hair = {name = "Bare head", icon = "IconHero", text = "Feel the wind.",
            slot = "head", look = "Art/Actors/HeroHead", power = 0, bare = true},
    Helmet = {name = "Plumed helmet", icon = "IconHelmet", text = "Keeps off rain and clubs.",
              slot = "head", look = "Art/Actors/HeroHelmet", power = 150},
    Sword = {name = "Village sword", icon = "IconSword", text = "The smith's second best.",
             slot = "weapon", look = "Sword", power = 210},
    Axe = {name = "Woodcutter's axe", icon = "IconAxe", text = "Not only for wood.",
           slot = "weapon", look = "Axe", power = 385},
    Boots = {name = "Worn boots", icon = "IconBoots", text = "They keep you your own size.",
             slot = "build", look = "Hero", stature = 1, power = 0},
    Ring = {name = "Giant's ring", icon = "IconRing", text = "Its wearer stands a third taller.",
            slot = "build", look = "Champion", stature = 1.3, power = 640},

    Coin = {name = "Gold coin", icon = "IconCoin", text = "Good at any stall.",
            model = "Art/Models/Coin"},
    Gem = {name = "Gem", icon = "IconGem", text = "It glows faintly.", model = "Art/Models/Gem"},
    Potion = {name = "Healing potion", icon = "IconPotionRed", text = "Tastes of cherries.",
              model = "Art/Models/Potion", heals = 60},
    Apple = {name = "Apple", icon = "IconApple", text = "Crisp and sweet.", heals = 15},
}

for id, item in pairs(Items) do
    item.id = id
end

return Items
