-- needs: example

local kStoredBundle = FileSystem:GetPersistentDataPath() .. "/Resources/Extras.zip"

-- The children of the chest's model, as a fresh load of the bundle gives them.
local function ChestParts()
    BundleManager:UnloadBundleI(1, false)
    local chest = Import("World/Treasure").Place()
    local parts = Test:Inspect(Game:FindChild(chest, "Chest")).children
    ResManager:DestroyEntity(chest)
    return parts
end

Test:Case("the chest and its fanfare come from the bundle", function()
    Test:Equal(BundleManager:IsLoaded(1), false)
    local loaded, reports = Test:Recorder()
    Game:LoadLevel("Showcase", loaded)
    Test:WaitUntil(function() return #reports > 0 end)
    local chest = Import("World/Treasure").Place()
    Test:Equal(BundleManager:IsLoaded(1), true)
    Test:Equal(Test:Inspect(Game:FindChild(chest, "Chest")).children, {"Mesh"})
    chest.onMouseDown()
    Test:Equal(Test:Field("AudioObjects/audio", "AudioSource", "spatialBlend"), 0)
end)

Test:Case("a bundle in the persistent folder wins over the packaged one", function()
    local update = Test:Zip({["Extras/Chest.json"] = '{"children": [{"name": "Lid"}]}'})
    Test:Write("Resources/Update.zip", update)
    Util:CopyAppRes2SDCard("Resources/Update.zip", kStoredBundle)
    Test:Equal(ChestParts(), {"Lid"}, "stored")
    os.remove(kStoredBundle)
    Test:Equal(ChestParts(), {"Mesh"}, "packaged")
end)
