-- The whole land with its places and people, on which a click sends the hero off; and beside it
-- the hero's surroundings, turned as the camera is. Once the route has shown, the map makes way for
-- the walk.

local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Hero = Import("World/Hero")
local Panels = Import("Core/Panels")
local Places = Import("Data/Places")
local Quest = Import("Fight/Quest")
local Tasks = Import("Core/Tasks")
local View = Import("World/View")

local kAtlas = "Art/Atlas"
local kWorldSize = 2 * Places.reach
local kLandSize = 452 -- which is also a spin map's at a scale of 1
local kNearbySize = 900
local kDotSpacing = 3.5
local kNameDepth, kNameDrop = 25, 22
local kInk = {r = 0.15, g = 0.14, b = 0.22, a = 1}
local kOutline = 2
local kRouteSeconds = 1.5 -- that the route shows before the map closes
local kErrandStandOff = 3

local kGuard, kVillager, kMonster = 1, 2, 3
local kGroupSprites = {"MapParty", "DotGreen", "DotRed"}
local kLegend = {
    {"MapPlayer", "You"}, {"MapParty", "Sir Aldous"}, {"DotGreen", "Villagers"},
    {"DotRed", "Monsters"}, {"MapQuest", "Your errand"},
}
local kLegendLeft, kLegendTop, kLegendStep = -80, 58, 29

local window
local hasRoute = false
local makingWay -- the task that closes the map

-- Nil for the hero.
local function GroupOf(creature)
    if creature.kind == "villager" then
        return creature.model == "Knight" and kGuard or kVillager
    end
    return creature.kind == "monster" and kMonster or nil
end

local function ListCreatures()
    if not window then
        return
    end
    local groups = {{}, {}, {}}
    for _, creature in ipairs(Creatures.All()) do
        if GroupOf(creature) then
            table.insert(groups[GroupOf(creature)], creature.id)
        end
    end
    window.Land.tabPlayer = groups
end

local function SetUpLand(land)
    land.iconAtlas, land.strPlayer = kAtlas, kGroupSprites
    land:SetTerrainSize(kWorldSize, kWorldSize, Places.reach, Places.reach, 0, kLandSize)
    for _, place in ipairs(Places.named) do
        local icon = land:NewIcon(place.icon, place.name, place.x, place.z)
        local name = UIManager:AddChildI(icon, "prefab", "Parts/Label", "Name")
        name.text, name.fontSize, name.y, name.depth = place.name, 17, -kNameDrop, kNameDepth
        name.effectStyle, name.effectColor = kOutline, kInk
    end
    ListCreatures()
end

local function ClearRoute()
    if hasRoute then
        hasRoute = false
        window.Route:DelAutoLine()
    end
end

-- The map spaces its dots for a far larger world, so it is given one short leg for each dot.
local function DrawRoute(_, points)
    if not window then
        return
    end
    hasRoute = true
    local x, z = points[1], points[3]
    for i = 4, #points, 3 do
        local dx, dz = points[i] - x, points[i + 2] - z
        local length = math.sqrt(dx * dx + dz * dz)
        for _ = 1, length // kDotSpacing do
            local nextX, nextZ = x + dx * kDotSpacing / length, z + dz * kDotSpacing / length
            window.Route:MoveTo(x, z, nextX, nextZ, "DotGold")
            x, z = nextX, nextZ
        end
    end
end

local function WalkTo(x, z)
    ClearRoute()
    Hero.WalkTo(x, z, nil, DrawRoute)
    Tasks.Stop(makingWay)
    makingWay = Tasks.Start(function()
        Tasks.Wait(kRouteSeconds)
        makingWay = nil
        Panels.CloseWindow("Map")
    end)
end

local function WalkToPointer()
    WalkTo(window.Route:GetMapPos())
end

-- A few steps short of the errand, on the hero's side, so that whoever waits there stands apart
-- from him, with his name and mark clear of the hero's.
local function WalkToErrand()
    local goal, here = Quest.Goal(), Creatures.hero.actor.position
    if not goal then
        return WalkToPointer()
    end
    local awayX, awayZ = here.x - goal.x, here.z - goal.z
    local distance = math.sqrt(awayX ^ 2 + awayZ ^ 2)
    local share = distance > kErrandStandOff and kErrandStandOff / distance or 0
    WalkTo(goal.x + awayX * share, goal.z + awayZ * share)
end

local function SetUpRoute(route)
    route.iconAtlas = kAtlas
    route:SetTerrainSize(true, kWorldSize, kWorldSize, 1)
    route:SetMapRate(0, Places.reach, Places.reach, window.Land.x, window.Land.y)
    route.onClick = WalkToPointer

    local errand = route:NewIcon("MapQuest", "Errand", 0, 0)
    errand.depth, errand.onClick = kNameDepth + 1, WalkToErrand
    errand.onHover = function(isOver)
        route:SetTips(isOver and "Your errand" or "")
    end
end

local function Dress(marker, sprite, depth)
    marker.img, marker.depth = sprite, depth
    UIManager:SetSnap(marker)
end

local function SetUpNearby(nearby)
    nearby:FlushData({size = {w = kWorldSize, h = kWorldSize}, imgHeigh = {h = kNearbySize, a = 1}})
    function nearby:FillData(marker, id)
        local group = GroupOf(Creatures.Get(id))
        Dress(marker, group and kGroupSprites[group] or "MapPlayer", group and 2 or 3)
    end
    nearby:AddStaticPointItem(Places.gate.x, Places.gate.z, function(marker)
        Dress(marker, "MapGate", 1)
    end)

    -- The widget finds the hero only after a second.
    local here, scale = Creatures.hero.actor.position, kNearbySize / kWorldSize
    nearby:GetMapImgComponent():SetLocalPosition(-here.x * scale, -here.z * scale, 0)
end

local function SetUpLegend(legend)
    for index, entry in ipairs(kLegend) do
        local key = UIManager:AddChildI(legend, "prefab", "Windows/MapKey", entry[2])
        key.img, key.Label.text = entry[1], entry[2]
        key.x, key.y = kLegendLeft, kLegendTop - (index - 1) * kLegendStep
    end
end

local function Refresh()
    if not window then
        return
    end
    window.Nearby:FlushData({angle = View.Yaw()})
    local goal = Quest.Goal()
    window.Route.Errand.visible = goal ~= nil
    if goal then
        window.Route:MoveIcon("Errand", goal.x, goal.z)
    end
    if not Creatures.hero.actor.bMoving then
        ClearRoute()
    end
end

Panels.AddWindow("Map", {
    opened = function(panel)
        window = panel.Window
        SetUpLand(window.Land)
        SetUpRoute(window.Route)
        SetUpNearby(window.Nearby)
        SetUpLegend(window.Legend)
    end,
    closed = function()
        Tasks.Stop(makingWay)
        window, hasRoute, makingWay = nil, false, nil
    end,
})
Import("Hud/MenuBar").Add("Map", "IconMap", "The lie of the land.", "M")

Events.On("Frame", Refresh)
Events.On("Spawned", ListCreatures)
Events.On("Steer", ClearRoute)
Events.On("PointerDown", function(_, onUI)
    if not onUI then
        ClearRoute()
    end
end)
