-- The modules that make up the game. Each subscribes to its events when it is imported.

return {
    -- The way in and out.
    "Flow/Loading",

    -- The world.
    "World/Treasure",

    -- Fighting.

    -- The heads-up display.

    -- Windows, in the order of their buttons.
    "Windows/Quit",
}
