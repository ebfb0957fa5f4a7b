-- Every function that the host expects of the scripts. Most only pass an event on.

local Bundles = Import("Core/Bundles")
local Events = Import("Core/Events")
local Fingers = Import("Core/Fingers")
local Tasks = Import("Core/Tasks")

local lastTime
local pressed -- a press outside the interface, until the pick has seen it
local held -- that press, once the pick has placed it, until it ends as a click or a drag

-- A drag of the pointer, or of any finger on the world, as in a pinch, is no click.
local function HasMoved(press)
    if not Input:IsTap(press.button) then
        return true
    end
    for _, finger in ipairs(Fingers.All()) do
        if finger.isOnWorld and finger.drags then
            return true
        end
    end
    return false
end

local function EndHeld()
    local press = held
    held = nil
    if not HasMoved(press) then
        Events.Emit(press.event, press.value)
    end
end

-- A press that ends where it began is a click: on the open ground it walks, on a villager or a
-- monster it talks or attacks. The host picks on the press, so a drag that starts on either only
-- turns the view.
local function Hold(press, event, value)
    press.event, press.value = event, value
    held = press
    if press.isReleased then
        EndHeld()
    end
end

-- A finger lands with no hover before it, so only the host's pick, which runs after the press,
-- tells whether a press fell on something in the world or on the open ground.
local function PassPressOn()
    local press = pressed
    pressed = nil
    if press and not Input:IsHoverObject() then
        Hold(press, "GroundClicked", press.button)
    end
    if held and HasMoved(held) then
        held = nil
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
    pressed = not onUI and {button = button} or nil
    held = nil
    Events.Emit("PointerDown", button, onUI)
end)

Input:OnMouseUp(function(button)
    if pressed and pressed.button == button then
        pressed.isReleased = true -- in the frame of its press
    elseif held and held.button == button then
        EndHeld()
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
    Hold(press, "EntityPicked", entity)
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
