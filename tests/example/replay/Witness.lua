
-- Appended to the start script: logs where everybody is, so that two runs have much to differ in.
Import("Core/Events").On("Frame", function()
    for _, creature in ipairs(Import("World/Creatures").All()) do
        local at = creature.actor.position
        io.write(("%s is at %.3f, %.3f\n"):format(creature.name, at.x, at.z))
    end
end)
