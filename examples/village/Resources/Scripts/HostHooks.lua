-- Every function that the host expects of the scripts. Most only pass an event on.

local Bundles = Import("Core/Bundles")
local Events = Import("Core/Events")
local Fingers = Import("Core/Fingers")
local Tasks = Import("Core/Tasks")

local lastTime
local pressed -- a press outside the interface, until the pick has seen it
local onGround -- that press, once it fell on the open ground, until it ends as a click or a drag
local onEntity -- that press, once the host picked an entity under it, until it ends likewise

-- A drag of the pointer, or of any finger on the world, as in a pinch, is no click.
local function HasMoved(press)
    local x, y = Input:GetMousePos()
    if Fingers.Travelled(x, y, press.x, press.y) then
        return true
    end
    for _, finger in ipairs(Fingers.All()) do
        if finger.isOnWorld and finger.drags then
            return true
        end
    end
    return false
end

local function EndOnGround(press)
    onGround = nil
    if not HasMoved(press) then
        Events.Emit("GroundClicked", press.button)
    end
end

-- The host picks on the press, but a drag that starts on a villager or a monster turns the view:
-- only a press that ends where it began talks or attacks.
local function EndOnEntity(press)
    onEntity = nil
    if not HasMoved(press) then
        Events.Emit("EntityPicked", press.entity)
    end
end

-- A finger lands with no hover before it, so only the host's pick, which runs after the press,
-- tells whether a press fell on something in the world or on the open ground.
local function PassPressOn()
    local press = pressed
    pressed = nil
    if press and not Input:IsHoverObject() then
        onGround = press
        if press.isReleased then
            EndOnGround(press)
        end
    end
    if onGround and HasMoved(onGround) then
        onGround = nil
    end
    if onEntity and HasMoved(onEntity) then
        onEntity = nil
    end
end

function Game:Update(time)
    local elapsed = time - (lastTime or time)
    lastTime = time
    PassPressOn()
    Tasks.Advance(elapsed)
    Events.Emit("Frame", elapsed)
end

-- True keeps the game running: whoever asks the player calls Game:Quit() on a yes.
function Game:OnConfirmQuit()
    return Events.Emit("QuitRequested")
end

function Game:OnServerClose()
    Events.Emit("Notice", "The connection to the server was lost.")
end

-- The whole interface is built in, so there is no bundle to select.
function UIManager:OnSetUIRes(path) end

Input:OnMouseDown(function(button, onUI)
    local x, y = Input:GetMousePos()
    pressed = not onUI and {button = button, x = x, y = y} or nil
    onGround, onEntity = nil, nil
    Events.Emit("PointerDown", button, onUI)
end)

Input:OnMouseUp(function(button)
    if pressed and pressed.button == button then
        pressed.isReleased = true -- in the frame of its press
    elseif onGround and onGround.button == button then
        EndOnGround(onGround)
    elseif onEntity and onEntity.button == button then
        EndOnEntity(onEntity)
    end
    Events.Emit("PointerUp", button)
end)

function Input:OnIdle()
    Events.Emit("Idle", true)
end

function Input:OnLeaveIdle()
    Events.Emit("Idle", false)
end

function OnSdkMessage(text)
    Events.Emit("Notice", text)
end

function ResOnSetBundle(path)
    Bundles.Select(path)
end

function LuaUIPlaySound(name, _, delay)
    AudioManager:Play2DSound(name, delay)
end

-- Clicks on entities of every type, and the hero's crossing of a region's border.
function Scene:OnPickEntity(entity)
    local press = pressed
    pressed = nil
    if not press then -- a pick that no press of the pointer made
        Events.Emit("EntityPicked", entity)
        return
    end
    press.entity = entity
    onEntity = press
    if press.isReleased then
        EndOnEntity(press)
    end
end

Scene.OnPickNpc = Scene.OnPickEntity
Scene.OnPickPlayer = Scene.OnPickEntity

function Scene:OnEnterRegion(region, id)
    Events.Emit("RegionEntered", region, id)
end

function Scene:OnExitRegion(region, id)
    Events.Emit("RegionLeft", region, id)
end

-- Every new entity and actor passes through these; the village has nothing to add to them.
function EntityInit() end
function ActorIInit() end

-- The host calls these on every actor, and the last two on players. An actor may have its own.
function __NativeActor:Update() end
function __NativeActor:OnMStart() end
function __NativeActor:OnMStop() end
