-- The modules that make up the game. Each subscribes to its events when it is imported.

return {
    -- The way in and out.
    "Flow/Login",
    "Flow/Loading",
    "Flow/EnterVillage",

    -- The world.
    "World/View",
    "World/Gestures",
    "World/Opening",
    "World/Daylight",
    "World/Hero",
    "World/Outfit",
    "World/Treasure",
    "World/Villagers",
    "World/Bodies",
    "World/Crates",
    "World/Gate",
    "World/Regions",
    "World/JumpPad",
    "World/Shadows",
    "World/EffectsGallery",

    -- Fighting.
    "Fight/Camp",
    "Fight/Casting",
    "Fight/Rewards",
    "Fight/Defeat",
    "Fight/Quest",

    -- The heads-up display.
    "Hud/Heads",
    "Hud/Numbers",
    "Hud/Gains",
    "Hud/QuestTracker",
    "Hud/Minimap",
    "Hud/Steering",
    "Hud/Chat",
    "Hud/Dialogue",
    "Hud/Status",
    "Hud/SkillBar",
    "Hud/Notices",

    -- Windows, in the order of their buttons; Quit comes last.
    "Windows/Character",
    "Windows/Bag",
    "Windows/Fair",
    "Windows/Bestiary",
    "Windows/Map",
    "Windows/Compass",
    "Windows/Album",
    "Windows/Ranking",
    "Windows/Settings",
    "Windows/SignIn",
    "Windows/Quit",
}
