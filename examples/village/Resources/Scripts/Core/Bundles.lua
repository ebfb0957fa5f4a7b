-- The game's asset bundles. One holds the assets of the folder that it is named after, and is
-- loaded when the first of them is wanted. A copy in the persistent folder wins over the packaged
-- one, which is how an update would arrive.

local Bundles = {}

local ids = {Extras = 1}

local folder = BundleManager:GetResFolderName() .. "/"
BundleManager:SetBundlePath(FileSystem:GetPersistentDataPath() .. "/" .. folder, folder)

-- Selects the bundle of that asset for the next load. Built-in assets have none.
function Bundles.Select(path)
    local name = path:match("^[^/]*")
    local id = ids[name]
    if id and (BundleManager:IsLoaded(id) or BundleManager:LoadBundleI(id, name .. ".zip")) then
        BundleManager:UseBundleI(id)
    end
end

return Bundles
