-- needs: art
local Maps = dofile("Support/Maps.lua")
local Ui = dofile("Support/Ui.lua")

local kPlayerIcon = '"children": [{"name": "playerIcon", "components": {"VUIWidget": {}}}]'

local hero = Maps.PutHero(0, 0)

local function LoadBigMap()
    local map = Ui.Load([[{"name": "Map", "components": {
        "UISprite": {"aspectMode": "BasedOnHeight"}, "VUIBigMap": {}}, ]] .. kPlayerIcon .. "}").Map
    map.iconAtlas = "Art/Atlas"
    return map
end

local function LoadSpinMap()
    local panel = Ui.Load([[{"name": "Tip", "template": "UI/Parts/Label"},
        {"name": "Map", "components": {"UISprite": {"aspectMode": "BasedOnWidth"},
            "SphereCollider": {}, "VUISpinMap": {"tips": "../Tip"}}, ]] .. kPlayerIcon .. "}")
    panel.Map.iconAtlas = "Art/Atlas"
    return panel.Map, panel.Tip
end

Test:Case("the big map adds its offsets, and keeps icons upright", function()
    local map = LoadBigMap()
    Test:Near(Maps.Pose(map:NewIcon("MapPin", "Early", 5, 5)), {0, 0, 0})
    map:SetTerrainSize(200.9, 100, 10, -20, 30, 300)
    Test:Equal(map.size, {width = 600, height = 300})
    local icon = map:NewIcon("MapPin", "Inn", 40, 30)
    Test:Near(Maps.Pose(icon), {-150, -120, 330}, 0.01)
    Test:Equal({icon.width, icon.depth}, {32, 20})

    map:SetTerrainSize(0, 50, 10, -20, 30, 300)
    map:MoveIcon("Inn", 90, 45)
    Test:Near(Maps.Pose(icon), {0, 0, 330}, 0.01, "x keeps its scale")
    map:MoveIcon("Nowhere", 0, 0)
    Test:ExpectInfo("have not find child:Nowhere")

    Maps.Move(hero, 91, 46)
    hero.direction = 90
    Test:Wait()
    Test:Near(Maps.Pose(map.playerIcon), {3, 6, 270}, 0.01)
end)

Test:Case("arrows follow the listed entities", function()
    local map = LoadBigMap()
    map:SetTerrainSize(100, 100, 50, 50, 0, 200)
    local a, b, c = Maps.Put(8, 1, 2).id, Maps.Put(8, 3, 4).id, Maps.Put(8, 5, 6).id
    local function Arrow(id) return map["szPlayer" .. id] end
    map.strPlayer, map.tabPlayer = {"MapParty"}, {{a, b}, {c}}
    Test:Equal(map.tabPlayer, {[a] = 1, [b] = 2, [c] = 3})
    Test:Wait()
    Test:Equal({Arrow(a).img, Arrow(c).img}, {"MapParty", " "})
    Test:Near(Maps.Pose(Arrow(b)), {6, 8, 0}, 0.01)

    Scene:RemoveEntity(a)
    map.strPlayer = {"MapParty", "DotRed"}
    Test:Wait()
    Test:Equal({Arrow(a).img, Arrow(c).img}, {" ", "DotRed"})

    map.tabPlayer = {{b}, {b, c}}
    Test:ExpectWarning("twice")
    Test:Equal({map.tabPlayer, Maps.Count(map, "szPlayer")}, {{[b] = 1}, 1})
end)

Test:Case("the pointer on an icon gives its world position, at any resolution", function()
    for _, screen in ipairs({{1920, 1200}, {1280, 720}}) do
        Game:SetResolution(screen[1], screen[2], false)
        Test:Wait(2)
        local map, tip = LoadSpinMap()
        Test:Equal({map:GetMapPos()}, {0, 0})
        map:SetTerrainSize(true, 200, 100, 1)
        Test:Near(Test:Field(map, "SphereCollider", "radius"), math.sqrt(452 ^ 2 + 226 ^ 2) / 2, 0.01)
        map:SetMapRate(40, -1200, 20, 70, -30)
        local icon = map:NewIcon("MapPin", "Pin", 1234.5, 50)
        Test:MovePointer(Test:ToScreen(icon))
        Test:Wait(2)
        Test:Near({map:GetMapPos()}, {1234.5, 50}, 0.5)
        Test:Equal(tip.active, false, "the icon takes the pointer")

        icon.enableColleder = false
        map:SetTips("Here")
        Test:MovePointer(0, 0)
        Test:Wait(2)
        Test:Equal({tip.active, tip.text}, {true, "Here"})
        Test:MovePointer(Test:ToScreen(icon))
        Test:Wait(2)
        assert(tip.text:match("^X:1,234%.%d%d, Y:[45]%d%.%d%d$"), tip.text)
        Test:Near({Test:ToScreen(tip)}, {Test:ToScreen(icon)}, 1)
        Test:MovePointer(0, 0)
        Test:Wait(2)
        Test:Equal(tip.active, false)
    end
end)

Test:Case("a path is dots that the player eats, oldest first", function()
    local map = LoadSpinMap()
    map:SetTerrainSize(true, 452, 452, 1)
    map:SetMapRate(0, 226, 226, 0, 0)
    for _, row in ipairs({{1.9, 0}, {12, 1}, {12.5, 2}}) do
        map:MoveTo(0, 0, row[1], 0)
        Test:Equal(Maps.Count(map, "dian"), row[2])
        map:DelAutoLine()
    end
    map:MoveTo(0, 0, 1e9, 0)
    Test:ExpectWarning("too long")

    map:MoveTo(0, 0, 24, 0, "MapPin")
    map:MoveTo(24, 0, 24, 12)
    Test:Equal({map.dian0.img, map.dian1.img, map.dian2.y}, {"tsd_28_ditu", "MapPin", 12})
    for _, row in ipairs({{24, 0, 3}, {6.9, 0, 3}, {7, 5.9, 2}, {24, 5, 1}}) do
        Maps.Move(hero, row[1], row[2])
        Test:Wait(2)
        Test:Equal(Maps.Count(map, "dian"), row[3])
    end
    -- The path is cleared by the names of its dots, whoever bears them now.
    map:NewIcon("MapPin", "dian0", 0, 0)
    map:NewIcon("MapPin", "dian3", 0, 0)
    map:DelAutoLine()
    Test:Equal({Maps.Count(map, "dian"), map.dian3 ~= nil}, {1, true})
end)

Test:Case("a missing player or player icon is a warning", function()
    hero.tag = "Untagged"
    local panel = Ui.Load([[{"name": "Map", "components": {"UISprite": {}, "VUISpinMap": {}}}]])
    Test:ExpectWarning("have not found child playerIcon")
    Test:ExpectWarning("Can't find 'MainPlayer', please check")
    hero.tag = "MainPlayer"
    panel.Map:SetTips("No label")
    Test:Wait(2)
end)

Test:Case("an icon gets one effect viewer", function()
    local map = LoadSpinMap()
    local icon = map:NewIcon("MapPin", "Pin", 0, 0)
    local viewer = map:AddIconEffect("Pin")
    assert(viewer.Refresh)
    Test:Equal({icon.effectIcon, map:AddIconEffect("Pin"), icon.childCount}, {viewer, viewer, 1})
    Test:Equal(map:AddIconEffect("Nowhere"), nil)
end)
