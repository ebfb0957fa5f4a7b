-- The character sheet: a double of the hero that can be turned, and what he wears.

local Events = Import("Core/Events")
local Tasks = Import("Core/Tasks")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")
local Tooltip = Import("Hud/Tooltip")

local kWidth, kHeight = 280, 336
-- Turned so that the weapon, held out before him, is seen from the side, as in the world.
local kFacing = 35
local kCameraShift = 0.35 -- and the weapon's side has the more room
-- An arrow turns the double while it is held; a tap on it, shorter than this, turns him a step,
-- spread over a few frames.
local kTapSeconds = 0.3
local kStepDegrees = 45
local kStepSeconds = 0.25

local window, double

local function SetUpViewer(viewer)
    viewer:SetSize(kWidth, kHeight)
    viewer:SetRTSize(2 * kWidth, 2 * kHeight)
    viewer:SetBoxColliderSize(kWidth, kHeight, 0)
    viewer:Flush()
    viewer:GetCamera():SetLocalPosition(kCameraShift, 1.25, 5.6)
    viewer:SetAmbientColor(0.55, 0.55, 0.65)
    local lamp = viewer:AddLight(2, 3, 4)
    lamp:SetRange(20)
    lamp:SetIntensity(0.7)
end

local function ShowOutfit()
    local direction = double and double.direction or kFacing
    if double then
        ResManager:DestroyActor(double)
    end
    double = ResManager:CreateActorI(Outfit.worn.build.look)
    double.direction = direction
    Outfit.Dress(double) -- first, so that all of it goes to the viewer's layer
    window.Viewer:AddActor(double)
    window.Viewer:SetTrunTarget(double)

    for slot, item in pairs(Outfit.worn) do
        window[slot].Icon.img = item.icon
        Tooltip.Attach(window[slot], {title = item.name, icon = item.icon, item.text})
    end
end

local stepping -- {degrees left, degrees a second} while a tap's step turns the double

local function TurnOnTap(arrow, sign)
    local pressedAt = 0
    arrow.onPress = function(isPressed)
        if isPressed then
            pressedAt = Tasks.Now()
        end
    end
    arrow.onClick = function()
        if Tasks.Now() - pressedAt < kTapSeconds then
            stepping = {left = kStepDegrees, sign = sign}
        end
    end
end

Events.On("Frame", function(elapsed)
    if not (stepping and window) then
        stepping = nil
        return
    end
    local degrees = math.min(stepping.left, kStepDegrees * elapsed / kStepSeconds)
    stepping.left = stepping.left - degrees
    window.Viewer:ModelRotate(0, stepping.sign * degrees, 0)
    if stepping.left <= 0 then
        stepping = nil
    end
end)

Panels.AddWindow("Character", {
    opened = function(panel)
        window = panel.Window
        SetUpViewer(window.Viewer)
        ShowOutfit()
        TurnOnTap(window.Left, 1)
        TurnOnTap(window.Right, -1)
    end,
    closed = function()
        window, double = nil, nil -- the viewer destroys what it holds
    end,
})

Events.On("Equipped", function()
    if window then
        ShowOutfit()
    end
end)

Import("Hud/MenuBar").Add("Character", "IconHero", "How you look.", "C")
