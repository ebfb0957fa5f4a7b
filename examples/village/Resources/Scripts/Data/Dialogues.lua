-- What the villagers tell the hero, by name: a portrait, and three lines. Those of the elder
-- go by the stage of his quest, with the greeting that he says aloud.

return {
    quest = {
        offered = {
            portrait = "Elder", greeting = "Ah, there you are.",
            "Welcome, traveller. You come at a bad time.",
            "Goblins have made camp north of the gate.",
            "Drive them off, and my old ring is yours.",
        },
        hunting = {
            portrait = "Elder", greeting = "Back so soon? The camp is north.",
            "The camp is marked on your map.",
            "Their chief is slow, but his club is heavy.",
            "When the ground turns red, step away.",
        },
        cleared = {
            portrait = "Elder", greeting = "You did it! Come closer.",
            "All of them, and the chief as well!",
            "Here is the ring, as I promised.",
            "Wear it, and stand tall.",
        },
        done = {
            portrait = "Elder", greeting = "Our hero returns.",
            "We all sleep better now.",
            "Goblins do have a way of coming back, though.",
            "Keep your blade sharp.",
        },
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
