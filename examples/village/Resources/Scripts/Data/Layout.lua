-- Who stands where in the village, as exported from the level VillageLayout. The entries of its
-- lists npc, monster and boss have dwModelID, x, y, z and fDir.

local file = assert(io.open(Game:GetAppPath() .. "/Maps/Village.json"))
local text = file:read("a")
file:close()

return Import("Core/Json").Decode(text)
