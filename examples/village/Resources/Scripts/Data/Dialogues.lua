-- What the villagers tell the hero, by name: a portrait, and three lines.

return {
    ["Elder Rowan"] = {
        portrait = "Elder",
        "Welcome, traveller. You come at a bad time.",
        "Goblins have made camp north of the gate.",
        "Drive them off, and we will sing of you.",
    },
    ["Tilda"] = {
        portrait = "Merchant",
        "Apples! Potions! Hardly used boots!",
        "No coin? Then do not lean on my crates.",
        "There may be something shiny inside.",
    },
    ["Sir Aldous"] = {
        portrait = "Knight",
        "Halt! Oh, it is only you.",
        "I open the gate, and I close the gate.",
        "Twelve years of training, that took.",
    },
    ["Pip"] = {
        portrait = "Villager",
        "Is that a real sword? Can I hold it?",
        "I once jumped higher than the windmill.",
        "Well, nearly. The pad is out in the field.",
    },
    ["Marta"] = {
        portrait = "Villager",
        "My gran used to walk up to the old stones.",
        "She said the mist hides more than sheep.",
        "Mind you, she also talked to turnips.",
    },
}
