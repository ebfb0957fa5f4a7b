local Maps = dofile("Support/Maps.lua")
local Ui = dofile("Support/Ui.lua")

local kMap = [[{"name": "Map",
    "components": {"VUIMapSystem": {"mapTexure": {"mapImgObject": "Turn/Image", "mapContainer": "Turn"}}},
    "children": [{"name": "Turn", "components": {"VUIWidget": {}},
        "children": [{"name": "Image", "components": {"UITexture": {}, "VUITexture": {}}}]}]}]]

local map, markers, dressed, hero

local function LoadMap()
    map, markers, dressed = Ui.Load(kMap).Map, {}, 0
    function map:FillData(marker, id)
        markers[id], dressed = marker, dressed + 1
    end
end

local function Scan()
    Test:WaitSeconds(1.05)
end

local function AddPoint(x, z)
    local point
    map:AddStaticPointItem(x, z, function(marker) point = marker end)
    return point
end

Test:Case("until there is a player, markers wait out of sight and are released all the same", function()
    LoadMap()
    local npc = Maps.Put(Maps.kNpc, 1, 2)
    Scan()
    local marker = markers[npc.id]
    Test:Near(Maps.Pose(marker), {-1000, -1000, 0})
    Scene:RemoveEntity(npc.id)
    Scan()
    Test:Equal(marker.active, false)
end)

Test:Case("a turned and offset map keeps the player in its centre", function()
    LoadMap()
    hero = Maps.PutHero(30, 10)
    local monster, thing = Maps.Put(Maps.kMonster, 40, 10), Maps.Put(2, 0, 0)
    monster.direction = 30
    map:FlushData({angle = -270, size = {w = 100, h = 50}, offset = {x = 10, y = 5},
        imgHeigh = {h = 200, a = 1}})
    Scan()
    Test:Equal(markers[thing.id], nil)
    Test:Near(Maps.Pose(markers[monster.id]), {60, 20, 330}, 0.01)
    Test:Near(Maps.Pose(map:GetMapImgComponent()), {-40, -20, 0}, 0.01)
    Test:Near({Test:ToScreen(markers[hero.id])}, {640, 360}, 0.6)
    Test:Near({Test:ToScreen(markers[monster.id])}, {640, 380}, 0.6)

    Scan()
    Test:Equal(dressed, 2, "a marker of what is no actor is kept")
    local marker = markers[monster.id]
    Scene:RemoveEntity(monster.id)
    Test:Wait()
    Test:Equal(marker.active, false)
    Test:Equal(AddPoint(10, 6), marker)
    Test:Near(Maps.Pose(marker), {0, 4, 0}, 0.01)
    map:ClearAllIconI()
    Test:Wait()
    Test:Equal(Maps.Count(map.Turn.Image, "marker_icon"), 1)
end)

Test:Case("a size of 0 leaves that scale alone", function()
    LoadMap()
    map:FlushData({})
    Test:Near(Maps.Pose(AddPoint(3, 4)), {3, 4, 0})
    map:FlushData({size = {w = 0, h = 50}})
    Test:Near(Maps.Pose(AddPoint(3, 4)), {3, 8, 0})
end)

Test:Case("FillData may change the scene, fail, or destroy the map", function()
    LoadMap()
    local second = Maps.Put(Maps.kNpc, 0, 0).id
    local seen = {}
    function map:FillData(_, id)
        table.insert(seen, id)
        Scene:RemoveEntity(second)
        for _ = 1, 40 do
            Maps.Put(Maps.kNpc, 0, 0)
        end
        error("undressed")
    end
    Scan()
    Test:ExpectWarning("undressed")
    Test:Equal(seen, {hero.id})

    function map:FillData()
        table.insert(seen, 0)
        UIManager:ClearChildren(self.parent)
    end
    Scan()
    Test:Equal(#seen, 2)
end)

Test:Case("among a thousand entities, steady frames make no object", function()
    LoadMap()
    local last
    for i = 1, 1000 do
        last = Maps.Put(Maps.kMonster, i, 0)
    end
    Scan()
    local live = Test:LiveObjects()
    Scan()
    Test:Equal(Test:LiveObjects(), live)
    local marker = markers[last.id]
    Scene:RemoveEntity(last.id)
    last = Maps.Put(Maps.kNpc, 0, 0)
    Scan()
    Test:Equal(markers[last.id], marker)
end)

Test:Case("without an image it reports the fault and switches itself off", function()
    map = Ui.Load([[{"name": "Map", "components": {"VUIMapSystem": {}}}]]).Map
    Test:ExpectWarning("not contain mapImg")
    Test:ExpectError("not set mapTexure value")
    Test:Equal(map:GetMapImgComponent(), nil)
    Test:ExpectWarning("not contain mapImg object")
    Test:Equal(AddPoint(0, 0), nil)
    Test:ExpectError("GetUnavliableMarker retrun a null value")
    Scan()
end)
