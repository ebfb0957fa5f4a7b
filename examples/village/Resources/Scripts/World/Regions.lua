-- Names the places of Village/Regions as the hero enters them.

local Events = Import("Core/Events")

local kTitles = {Square = "The village square", Camp = "The monsters' camp", Stones = "The misty stones"}

Events.On("RegionEntered", function(region)
    if kTitles[region] then
        Events.Emit("Notice", kTitles[region])
    end
end)
