-- On the app's own budget: a script makes empty objects until "not enough memory", two frames later
-- destroys them all and drops its list, and three frames later hoards again. The proxies of what it destroyed become
-- garbage only after the frame, and the host collects them before it refuses, so the second hoard
-- gets as many.

local Hoarding = dofile("Support/Hoard.lua")

local function Hoard()
    return Hoarding.Until(1000000, function() return ResManager:CreateEmptyObject("Hoarded") end)
end

Test:Case("a hoard that is let go gives back what it took", function()
    local kept, problem = Hoard()
    Test:Equal(problem, "not enough memory")
    local first = #kept
    Test:Wait(2)
    local failed = 0
    for _, object in ipairs(kept) do
        if not pcall(ResManager.DestroyObject, ResManager, object) then
            failed = failed + 1
        end
    end
    Test:Equal(failed, 0, "destructions that failed")
    kept = nil
    collectgarbage()
    Test:Wait(3)
    local again = Hoard()
    Test:Equal(#again >= 0.9 * first, true, "the second hoard: " .. #again .. " of " .. first)
    for _, object in ipairs(again) do
        ResManager:DestroyObject(object)
    end
    again = nil
    Test:Wait(2)
    collectgarbage()
end)
