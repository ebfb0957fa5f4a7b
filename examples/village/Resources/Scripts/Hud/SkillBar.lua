-- The skill buttons: the first large in the corner, the others in an arc round it.

local Cover = Import("Hud/Cover")
local Events = Import("Core/Events")
local Keys = Import("Core/Keys")
local Panels = Import("Core/Panels")
local Skills = Import("Data/Skills")
local Tooltip = Import("Hud/Tooltip")

local kFirstScale = 1.5
local kArcRadius = 146 -- neighbours stand a finger's least target apart
-- In degrees, anticlockwise from the right.
local kArcStart, kArcStep = 194, -29.5
local kPlainSeconds = 3 -- a countdown's show type

local buttons

local function Place(button, index)
    if index == 1 then
        Cover.SetScale(button, kFirstScale)
        return
    end
    local angle = math.rad(kArcStart + (index - 2) * kArcStep)
    button.x = math.floor(math.cos(angle) * kArcRadius)
    button.y = math.floor(math.sin(angle) * kArcRadius)
end

local function AddButton(skill, index)
    local button = UIManager:AddChildI(buttons, "prefab", "Parts/SkillButton", skill.id)
    local key = tostring(index)
    local function Use()
        if UIManager:GetUICamera().enabled then -- a cut-scene hides the interface
            Events.Emit("UseSkill", skill.id)
        end
    end

    Place(button, index)
    button.Icon.img = skill.icon
    button.Key.text = Keys.IsKeyboardFound() and key or ""
    button.Seconds:SetShowType(kPlainSeconds)
    button.onClick = Use
    Keys.Bind(key, Use)
    local note = {title = skill.name, icon = skill.icon, skill.text, ("[b9b2cf]Cooldown: %g s"):format(skill.cooldown)}
    local keyed = {title = skill.name, icon = skill.icon, skill.text,
                   ("[b9b2cf]Cooldown: %g s    Key: %s"):format(skill.cooldown, key)}
    Tooltip.Follow(button, function() return Keys.IsKeyboardFound() and keyed or note end)
end

Events.On("KeyboardFound", function()
    for index, skill in ipairs(buttons and Skills or {}) do
        buttons[skill.id].Key.text = tostring(index)
    end
end)

Events.On("HudReady", function()
    buttons = Panels.Open("Hud/SkillBar", {closed = function() buttons = nil end}).Buttons
    for index, skill in ipairs(Skills) do
        AddButton(skill, index)
    end
end)

Events.On("SkillUsed", function(skill)
    if not buttons then
        return
    end
    local button = buttons[skill.id]
    button.Sweep:CoolDown(skill.cooldown)
    if skill.cooldown > 1 then
        button.Seconds:StartCountDown(skill.cooldown, function() button.Seconds.text = "" end)
    end
end)
