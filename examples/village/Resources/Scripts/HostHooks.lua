-- Every function that the host expects of the scripts. Most only pass an event on.

local Bundles = Import("Core/Bundles")
local Events = Import("Core/Events")
local Tasks = Import("Core/Tasks")

local lastTime
local pressed -- the button of this frame's press outside the interface, until the pick has seen it

-- A finger lands with no hover before it, so only the host's pick, which runs after the press,
-- tells whether a press fell on something in the world or on the open ground.
local function PassPressOn()
    local button = pressed
    pressed = nil
    if button and not Input:IsHoverObject() then
        Events.Emit("GroundPressed", button)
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
    pressed = not onUI and button or nil
    Events.Emit("PointerDown", button, onUI)
end)

Input:OnMouseUp(function(button)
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
    pressed = nil
    Events.Emit("EntityPicked", entity)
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
