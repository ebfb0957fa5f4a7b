-- The modules that make up the game. Each subscribes to its events when it is imported.

return {
    -- The way in and out.

    -- The world.
    "World/Treasure",

    -- Fighting.

    -- The heads-up display.

    -- Windows.
}
