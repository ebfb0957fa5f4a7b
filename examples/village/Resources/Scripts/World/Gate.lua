-- The only way through the palisade. Picking its guard shuts it, and opens it again.

local Events = Import("Core/Events")
local Tasks = Import("Core/Tasks")

local Gate = {isOpen = true}

local kGuard = "Sir Aldous"
local kSwing, kSwingSpeed = 105, 120 -- degrees, and degrees a second

local angle = kSwing
local swinging

local function SwingTo(goal)
    local gate = Scene:FindObject("Gate")
    local left, right = Game:FindChild(gate, "LeftLeaf"), Game:FindChild(gate, "RightLeaf")
    while angle ~= goal do
        local before = Tasks.Now()
        Tasks.Wait()
        local step = kSwingSpeed * (Tasks.Now() - before)
        angle = math.max(angle - step, math.min(angle + step, goal))
        left:SetLocalRotate(0, -angle, 0)
        right:SetLocalRotate(0, 180 + angle, 0)
    end
end

function Gate.SetOpen(isOpen)
    Gate.isOpen = isOpen
    if isOpen then
        Scene:DisableObstacle("Gate")
    else
        Scene:EnableObstacle("Gate")
    end
    Tasks.Stop(swinging)
    swinging = Tasks.Start(SwingTo, isOpen and kSwing or 0)
    Events.Emit("Notice", isOpen and "The gate opens." or "The gate closes.")
end

Events.On("Picked", function(creature)
    if creature.name == kGuard then
        Gate.SetOpen(not Gate.isOpen)
    end
end)

return Gate
