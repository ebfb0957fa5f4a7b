-- Short-lived texts for what the hero gains: loot, and power. The power counts from the old figure
-- to the new one, never through others, with the change beside it.

local Events = Import("Core/Events")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")
local Tasks = Import("Core/Tasks")

local kPanel = "Hud/Gains"
local kCountSeconds = 0.6 -- as long as a label's own count to a number

local panel, counting
local power, shownPower -- the hero's, and the figure that the item shows

-- The figure that the power item shows on its way from the first to the last.
local function Between(from, to, share)
    local figure = from + (to - from) * share
    return to > from and math.floor(figure) or math.ceil(figure)
end

-- The item shows the change at once, beside the figure that it was given and settles on in the
-- next frame; from then on that figure counts to the new power.
local function CountPower(from, to)
    Tasks.Wait()
    local begun = Tasks.Now()
    repeat
        Tasks.Wait()
        shownPower = Between(from, to, math.min((Tasks.Now() - begun) / kCountSeconds, 1))
        panel.Power:SetPowerNum(shownPower)
    until shownPower == to
end

Events.On("HudReady", function()
    panel, shownPower, power = Panels.Open(kPanel), Outfit.Power(), Outfit.Power()
end)

-- A change that comes while the last is counted goes on from the figure shown.
Events.On("Equipped", function()
    if not panel then
        return
    end
    local change = Outfit.Power() - power
    power = Outfit.Power()
    if change == 0 then
        return
    end
    Tasks.Stop(counting)
    panel.Power:ShowPowerItem(shownPower)
    panel.Power:UIEaseChangePower2(shownPower, shownPower, change)
    counting = Tasks.Start(CountPower, shownPower, power)
end)

Events.On("Looted", function(item)
    if panel then
        panel.Texts:UIEaseWishValue("+ " .. item.name)
    end
end)
