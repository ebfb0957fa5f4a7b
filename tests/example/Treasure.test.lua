-- needs: example

Test:Case("the chest and its fanfare come from the bundle", function()
    Test:Equal(BundleManager:IsLoaded(1), false)
    local loaded, reports = Test:Recorder()
    Game:LoadLevel("Showcase", loaded)
    Test:WaitUntil(function() return #reports > 0 end)
    local chest = Import("World/Treasure").Place()
    Test:Equal(BundleManager:IsLoaded(1), true)
    chest.onMouseDown()
    Test:Equal(Test:Field("AudioObjects/audio", "AudioSource", "spatialBlend"), 0)
end)
