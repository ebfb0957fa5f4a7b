-- Dusk falls when the hero goes out through the gate, and day returns on the way home.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")

local kGateX, kGateZ, kGateReach = 0, 10, 4
local kChangeTime = 5

-- Presets blend fog and ambient light only, so the sun and the sky follow them from here.
local kDay = {r = 1, g = 0.92, b = 0.66, intensity = 0.52, height = 46, sky = "Materials/Sky"}
local kDusk = {r = 1, g = 0.66, b = 0.3, intensity = 0.8, height = 27, sky = "Materials/SkyDusk"}
local kSunYaw = -18

local sun
local duskShare = 0
local isOutside = false

local function Blend(key)
    return kDay[key] + (kDusk[key] - kDay[key]) * duskShare
end

local function MoveSun(elapsed)
    local step = (Scene:EnvGet() == "dusk" and elapsed or -elapsed) / kChangeTime
    local before = duskShare
    duskShare = math.max(0, math.min(duskShare + step, 1))
    if duskShare == before then
        return
    end
    sun:SetColor(Blend("r"), Blend("g"), Blend("b"))
    sun:SetIntensity(Blend("intensity"))
    sun:SetLocalRotate(Blend("height"), kSunYaw, 0)
    if (duskShare > 0.5) ~= (before > 0.5) then
        Scene:SetSkyMaterial(duskShare > 0.5 and kDusk.sky or kDay.sky)
    end
end

local function WatchGate()
    local x, _, z = Creatures.hero.actor:GetPosition()
    -- A step beyond the gate, so that standing in it does not flicker.
    local beyond = isOutside and kGateZ - z or z - kGateZ
    if beyond > 1 and beyond < kGateReach and math.abs(x - kGateX) < kGateReach then
        isOutside = not isOutside
        -- The light turns while he walks on, and the view stays lit.
        Scene:EnvTransition(isOutside and "dusk" or "day", kChangeTime)
    end
end

Events.On("WorldReady", function()
    sun = Game:AddComponent(Game:Find("MainLight"), "LuaLight")
    Scene:EnvSet("day")
end)

Events.On("Frame", function(elapsed)
    if sun then
        WatchGate()
        MoveSun(elapsed)
    end
end)
