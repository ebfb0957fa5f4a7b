-- needs: graphics art
local Maps = dofile("Support/Maps.lua")
local Ui = dofile("Support/Ui.lua")

local kCamera, kImage = "SmallMap/UISmallMapCamera", "SmallMap/map"

local map, hero

local function LoadMap(fields)
    local panel = Ui.Load([[{"name": "Place", "template": "UI/Parts/Label", "position": [0, 200]},
        {"name": "Map", "components": {"UITexture": {"width": 150, "height": 100},
            "VUISmallMapExt": {]] .. (fields or [["maskShader": "Shaders/Unlit/Masked"]]) .. [[,
                "lblCoord": "../Place"}}}]])
    map = panel.Map
    map:SetMap("Art/MinimapAtlas", "Village", 100, 100, 10, 0)
    return panel
end

local function Redraw()
    Test:SkipTime(0.3)
    Test:Wait()
end

Test:Case("it follows the player, inside its mask", function()
    local panel = LoadMap()
    Redraw()
    hero = Maps.PutHero(-3.7, 20.9)
    hero.direction = 45
    Redraw()
    Test:Equal(panel.Place.text, "-3,20")
    Test:Near(Maps.Pose(kImage .. "/player"), {-107.4, -76.4, 315}, 0.01)
    Test:Near(Maps.Pose(kCamera), {-107.4, -76.4, 0}, 0.01)
    Test:Equal(Test:Pixel(570, 315), Test:Pixel(100, 100), "a corner is cut off")
    assert(Test:Pixel(590, 360).g > Test:Pixel(100, 100).g + 0.1)
end)

Test:Case("icons are redrawn at intervals, from their pools", function()
    local npc, friend = Maps.Put(Maps.kNpc, 50, 40), Maps.Put(Maps.kPlayer, 0, 0)
    Maps.Put(Maps.kMonster, 0, 0)
    map:SetOtherPlayer(friend.id)
    map:SetOtherPlayer(friend.id)
    map:AddTrans(60.9, 0, 40)
    map:SetMap("Art/MinimapAtlas", "Village", 100, 0, 10, 90)
    Redraw()
    Test:Equal(Test:Inspect(kImage).children,
        {"player", "tsd_9_dt", "tsd_4_dt", "tsd_10_dt", "tsd_7_dt", "tsd_7_dt", "tsd_6_dt"})
    Test:Near(Maps.Pose(kImage .. "/tsd_9_dt"), {20, 0, 270}, 0.01)
    Test:Equal(Test:Field(kImage .. "/tsd_6_dt", "UISprite", "depth"), 15)

    local live = Test:LiveObjects()
    Maps.Move(npc, 55, 40)
    map:SetMap("Art/MinimapAtlas", "Village", 100, 100, 10, 0)
    map:RemoveOtherPlayer(friend.id)
    map:RemoveAllPlayer("true")
    Test:Wait()
    Test:Near(Maps.Pose(kImage .. "/tsd_4_dt"), {0, 0, 270}, 0.01)
    Redraw()
    Test:Near(Maps.Pose(kImage .. "/tsd_4_dt"), {10, 0, 0}, 0.01)
    Test:Equal(Test:Field(kImage .. "/tsd_6_dt", "UISprite", "depth"), 14)
    Test:Equal(Test:LiveObjects(), live)

    map:RemoveAllPlayer("bTrue")
    Scene:RemoveEntity(npc.id)
    map:SetFlag(1)
    Redraw()
    Test:Equal(Test:Inspect(kImage .. "/tsd_7_dt").active, false)
    Test:Equal(Test:Inspect(kImage .. "/tsd_4_dt").active, false)
    Test:Equal(Test:Field(kImage .. "/player", "UISprite", "sprite"), "tsd_32_zjm")
end)

Test:Case("among a thousand entities, steady redraws make no object", function()
    LoadMap()
    local monsters = {}
    for i = 1, 1000 do
        monsters[i] = Maps.Put(Maps.kMonster, i % 40 - 20, i // 40 - 12)
    end
    Redraw()
    Redraw()
    assert(#Test:Inspect(kImage).children > #monsters, "a monster has no icon")
    local live = Test:LiveObjects()
    for _, monster in ipairs(monsters) do
        Maps.Move(monster, monster.position.x + 1, monster.position.z)
    end
    Redraw()
    Redraw()
    Test:Equal(Test:LiveObjects(), live)
    for _, monster in ipairs(monsters) do
        Scene:RemoveEntity(monster.id)
    end
    Redraw()
end)

Test:Case("the hidden panel outlives a level, but not its widget", function()
    Test:Write("Levels/Empty.json", [[{"objects": []}]])
    local isLoaded
    Game:LoadLevelAsync("Empty", function(loaded) isLoaded = loaded end)
    Test:WaitUntil(function() return isLoaded end)
    assert(Test:Inspect(kCamera))
    Ui.Load()
    Test:Equal(Test:Inspect("SmallMap"), nil)
end)

Test:Case("without a mask shader its camera stays off the screen", function()
    local before = Test:Pixel(400, 360)
    LoadMap([["maskShader": null]])
    Test:ExpectWarning("Not Set Mask Shader")
    Test:Wait()
    Test:Equal(Test:Pixel(400, 360), before)
end)

Test:Case("a click folds both backgrounds away, and brings them back", function()
    local panel = Ui.Load([[{"name": "A", "template": "UI/Parts/Group"},
        {"name": "B", "template": "UI/Parts/Group", "active": false},
        {"name": "Fold", "components": {"UIWidget": {"autoResizeCollider": true}, "BoxCollider": {},
            "VUIWidget": {}, "SMapShow": {"bkGround": "../A", "bkGround1": "../B"}}}]])
    for _, shown in ipairs({false, true}) do
        Ui.Click(panel.Fold)
        Test:Equal({panel.A.active, panel.B.active}, {shown, shown})
    end
end)
