-- The fingers on the screen as the game tells them apart: where each came down, whether that was on
-- the interface, and whether it has since left that place, which makes it a drag and no tap (the
-- host judges that, as it does for the interface). The left button counts as a finger. Reading them
-- again in the same frame changes nothing.

local Fingers = {}

local kBegan, kEnded, kCanceled = 0, 3, 4

local records = {} -- by finger id

local function Follow(index, seen)
    local touch = Input:GetTouch(index)
    if not touch then
        return
    end
    local id, phase = touch:FingerId(), touch:Phase()
    local x, y = touch:Position()
    local finger = records[id]
    -- One first seen after its landing, as while the scripts were loading, counts as on the interface.
    if not finger or phase == kBegan then
        finger = {id = id, isOnWorld = phase == kBegan and not Input:IsTouchOnUI(index)}
        records[id] = finger
    end
    seen[id] = true
    finger.x, finger.y = x, y
    finger.isDown = phase ~= kEnded and phase ~= kCanceled
    finger.drags = not touch:IsTap()
    return finger
end

-- Each is {id, x, y, isDown, isOnWorld, drags}; a finger that has lifted is there in the frame of its
-- lift. Oldest first.
function Fingers.All()
    local all, seen = {}, {}
    for index = 0, Input:GetTouchCount() - 1 do
        all[#all + 1] = Follow(index, seen)
    end
    for id in pairs(records) do
        if not seen[id] then
            records[id] = nil
        end
    end
    return all
end

return Fingers
