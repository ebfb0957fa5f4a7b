-- The camera that follows the hero. Q and E turn it, Z and X zoom; a drag with the right button
-- does both.

local Events = Import("Core/Events")
local Keys = Import("Core/Keys")

local View = {camera = nil}

local kRightButton = 1
local kTurnSpeed, kZoomSpeed = 100, 14 -- a second, by key
local kTurnPerPixel, kZoomPerPixel = 0.25, 0.04
-- The view is the flatter the nearer it is.
local kNearest, kFarthest = 8, 26
local kNearestPitch, kFarthestPitch = 20, 40
local kEyeHeight = 1.2
local kPushShare, kPushTime, kPushHold = 0.4, 0.6, 3.5
local kPushedNearest = 7 -- nearer, a villager's hat fills the view
-- While pushed in, the hero and the focus keep within these shares of the camera's distance from
-- the middle of the view, clear of the display round its edges.
local kHeroReach, kFocusReach = 0.15, 0.35
local kFocusRate = 4
local kFadeOutTime, kFadeInTime = 0.25, 0.5

local followed -- the hero's actor
local focus -- the actor of the latest push-in
local focusShare = 0 -- of the way from the hero to the focus, where the pivot goes
local pointer -- where it was in the last frame of a drag

function View.Yaw()
    return View.camera.LRAngle
end

-- Turns by degrees, and moves away by units.
function View.Adjust(turn, zoom)
    local camera = View.camera
    local distance = math.max(kNearest, math.min(camera.distance + zoom, kFarthest))
    local share = (distance - kNearest) / (kFarthest - kNearest)
    camera:UseParam({
        distance = distance,
        LRAngle = (camera.LRAngle + turn) % 360,
        UDAngle = kNearestPitch + (kFarthestPitch - kNearestPitch) * share,
    })
    camera:Flush()
end

-- A strength of 1 is a knock, and 3 a heavy blow.
function View.Shake(strength, seconds)
    View.camera:DoShake(strength or 2, seconds or 0.2)
end

local function Gap(actor)
    local here, there = followed.position, actor.position
    return math.sqrt((there.x - here.x) ^ 2 + (there.z - here.z) ^ 2)
end

-- Moves closer for a few seconds, and over towards the actor if one is given, as far as both stay
-- in the middle of the view.
function View.PushIn(actor)
    if View.camera.bDoMove then
        return
    end
    focus = actor
    local distance = View.camera.distance
    local gap = actor and Gap(actor) or 0
    local push = math.min(distance * kPushShare, distance - kPushedNearest,
                          distance - gap / (kHeroReach + kFocusReach))
    local pushed = distance - math.max(push, 0)
    focusShare = gap > 0 and math.min(0.5, kHeroReach * pushed / gap) or 0
    if push > 0 then
        Scene:CameraMove(push, kPushTime, kPushHold, 0)
    end
end

-- Fades to black and back, and calls the function in the dark.
function View.Fade(inTheDark)
    View.camera:MaskCamera(kFadeOutTime, true, function()
        View.camera:MaskCamera(kFadeInTime, false)
        if inTheDark then
            inTheDark()
        end
    end)
end

local function KeyAxis(less, more)
    return (Keys.IsHeld(more) and 1 or 0) - (Keys.IsHeld(less) and 1 or 0)
end

local function ReadControls(elapsed)
    local turn, zoom = 0, 0
    if not Input:IsOperateUI() then
        turn = KeyAxis("q", "e") * kTurnSpeed * elapsed
        zoom = KeyAxis("z", "x") * kZoomSpeed * elapsed
    end
    if pointer then
        local x, y = Input:GetMousePos()
        turn = turn + (x - pointer.x) * kTurnPerPixel
        zoom = zoom - (y - pointer.y) * kZoomPerPixel
        pointer.x, pointer.y = x, y
    end
    if turn ~= 0 or zoom ~= 0 then
        View.Adjust(turn, zoom)
    end
end

-- Eases the pivot to half way between the hero and the focus, or back to the hero.
local function MovePivot(elapsed)
    local camera = View.camera
    local there, x, z = camera.bDoMove and focus and focus.position, 0, 0
    if there then
        local here = followed.position
        x, z = (there.x - here.x) * focusShare, (there.z - here.z) * focusShare
    end
    local share = math.min(kFocusRate * elapsed, 1)
    local fromX, fromZ = camera.offsetX, camera.offsetZ
    camera:SetOffSet(fromX + (x - fromX) * share, kEyeHeight, fromZ + (z - fromZ) * share)
end

Events.On("Spawned", function(creature)
    if creature.kind == "hero" then
        followed = creature.actor
        View.camera = View.camera or Game:InitMainCameraI("Cameras/Orbit")
        View.camera:LookTarget(followed)
    end
end)

Events.On("Frame", function(elapsed)
    if View.camera and View.camera.enabled then
        ReadControls(elapsed)
        MovePivot(elapsed)
    end
end)

Events.On("PointerDown", function(button, onUI)
    if button == kRightButton and not onUI then
        local x, y = Input:GetMousePos()
        pointer = {x = x, y = y}
    end
end)

Events.On("PointerUp", function(button)
    if button == kRightButton then
        pointer = nil
    end
end)

Events.On("Picked", function(creature)
    if creature.kind == "villager" then
        View.PushIn(creature.actor)
    end
end)

Events.On("Hurt", function(_, _, kind)
    if kind == "critical" then
        View.Shake(2.5)
    end
end)

return View
