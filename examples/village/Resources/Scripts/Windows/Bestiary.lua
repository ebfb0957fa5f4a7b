-- Shows the monsters one by one, in a preview world that takes over the view while it is open.

local Events = Import("Core/Events")
local MenuBar = Import("Hud/MenuBar")
local Panels = Import("Core/Panels")
local Tasks = Import("Core/Tasks")

local kTurnSpeed = 30 -- degrees a second

local kPages = {
    {model = "Monster", title = "Goblin", text = "Slow of wit, quick with a club.", distance = 7.5},
    {model = "Boss", title = "Goblin chief", text = "The same, but more of it.", distance = 11},
}

local kKept = {["Hud/MenuBar"] = true}

local world, shown
local barDepth -- the menu bar's own

local function ShowPage(window, number)
    local page = kPages[number]
    world:Hide()
    world:AddObject(ResManager:CreateObjectI("Scenery/Pedestal"))
    shown = ResManager:CreateActorI(page.model)
    shown.direction = 150
    world:AddObject(shown)
    world:AddLight(-2, 3, -3):SetIntensity(0.5)

    local camera = world:GetCamera()
    camera:SetLocalPosition(0, 0.25 * page.distance, -page.distance)
    camera:SetLocalRotate(10, 0, 0)
    world:Show(Game:GetMainCamera())

    window.Title.text, window.Text.text = page.title, page.text
    window.Next.onClick = function()
        ShowPage(window, number % #kPages + 1)
    end
end

Panels.AddWindow("Bestiary", {
    coversView = true,
    opened = function(panel)
        world = ResManager:CreateSmallWorld()
        ShowPage(panel.Window, 1)
        -- Above the shade that keeps clicks from the hidden village.
        local bar = Panels.Get("Hud/MenuBar")
        if bar then
            barDepth, bar.depth = bar.depth, panel.depth + 1
        end
        -- Not at once, or the click on the menu bar would fall through to the ground. The menu bar
        -- stays, so that its button closes the bestiary again and the other windows open.
        Tasks.After(0.05, function() Panels.ShowHud(world == nil, kKept) end)
    end,
    closed = function()
        world:Hide()
        ResManager:DestroyObject(world)
        world, shown = nil, nil
        local bar = Panels.Get("Hud/MenuBar")
        if bar and barDepth then
            bar.depth, barDepth = barDepth, nil
        end
        Panels.ShowHud(true)
    end,
})

Events.On("Frame", function(elapsed)
    if shown then
        shown.direction = shown.direction + kTurnSpeed * elapsed
    end
end)

MenuBar.Add("Bestiary", "IconScroll", "What lurks beyond the gate.")
