local Stage = dofile("Support/Stage.lua")
local Ui = dofile("Support/Ui.lua")
local Part = Stage.Part

local function Case(name, body)
    Test:Case(name, function()
        Stage.Reset()
        body()
    end)
end

-- Where the stack stands: a lone sprite of 32 has its centre 14 above that.
local function Marked(type, x, z)
    local doll, panel = Stage.Doll(type or Stage.ACTOR, x, z)
    panel.useNamePrefab = true
    Game:AddHeadSprite(panel, Stage.atlas, Stage.sprite, 2, "Mark")
    return doll, panel
end

local function Foot()
    Test:Wait()
    return {Part("Mark").x, Part("Mark").y - 14}
end

Case("an entity keeps its first panel, which ends with it", function()
    local registry = _GetRegistryCount()
    for type, class in pairs({[0] = "ObjectPanel", "UIEntityHeadPanel", "UIActorHeadPanel",
                              "UIMonsterHeadPanel", "UIPlayerHeadPanel", "ObjectPanel"}) do
        local doll, panel = Stage.Doll(type)
        Test:Equal(panel.typeinfo, "Vesk." .. class)
        assert(doll:CreatePanel(Stage.PLAYER) == panel)
        panel.bloodbarvisible, panel.talk = true, "Hello"
    end
    Test:Wait()
    Test:Equal(#Test:HeadParts(), 3 + 3 + 2, "names, bubbles and bars")
    Stage.Reset()
    Test:Equal(Test:HeadParts(), {})
    Test:Equal(_GetRegistryCount(), registry)
end)

Case("a panel stands over the head, and moves only when the camera does against it", function()
    local doll, panel = Marked(nil, 2)
    Test:Equal(Foot(), {72, 10})
    panel.offsetPos = {x = 5, y = 7}
    Game:AddHeadUIExtralHight(doll, 1)
    doll:SetLocalPosition(2.04, 0, 0)
    Test:Equal(Foot(), {72, 10})
    doll:SetLocalPosition(3, 0, 0)
    Test:Equal(Foot(), {113, 53})

    Game:HeadUIRefBone(doll, "Hand")
    Test:Equal(Foot(), {149, 17})
    Game:HeadUIRefBone(doll)
    Game:HeadUIRefBone(doll, "Tail")
    Test:Equal(Foot(), {149, 17})
    Game:HeadUIRefBone(doll, nil)
    Test:Equal(Foot(), {113, 53})
    panel.refBone = doll:GetBone("Hand")
    Test:Equal(Foot(), {149, 17})
    panel.refBone = doll
    Test:Equal(Foot(), {113, 53})

    doll:SetLocalPosition(0, 0, -20)
    assert(Foot()[2] < -2000, "behind the camera")
end)

Case("at 4:3 panels and numbers scale with the interface", function()
    local doll = Marked(nil, 15)
    Test:Equal(Foot(), {540, 10})
    Game:SetResolution(1024, 768)
    Test:Equal(Foot(), {720, 10}, "576 pixels")
    doll:EffectNumberI("1", 4, 0, Stage.font)
    Test:WaitSeconds(0.3)
    Test:Near(Part("lbl_value").x, 720, 7)
    Game:SetResolution(1280, 720)
end)

Case("a panel keeps up with a camera that follows its actor", function()
    local doll = Marked()
    Stage.camera:LookTarget(doll)
    -- Now the camera's turn comes after the actor's.
    Stage.camera.active = false
    Stage.camera.active = true
    Test:WaitSeconds(2)
    local before = Foot()
    doll:SetLocalPosition(3, 0, 0)
    local moved = Foot()
    Test:Near(moved[1], before[1], 1)
    Stage.camera:LookTarget(nil)
    Test:Destroy(Stage.camera)
    Stage.camera = nil
end)

Case("nodes stack by index, and gaps close", function()
    local _, panel = Marked()
    local badge = Game:AddHeadPrefabI(panel, "Head/Badge", 0)
    assert(badge.Tall and Game:GetHeadPrefab(panel, "Badge") == badge)
    local title = Game:AddHeadLabel(panel, "Sir", 3, "Title")
    Test:Wait()
    Test:Equal({Part("Badge").y, Part("Mark").y}, {10 + 15, 10 + 33 + 14})
    Test:Equal(Part("Title").y, 10 + 64 + title.height // 2)

    assert(Game:AddHeadLabel(panel, "Dame", -1, "Title") == title)
    assert(Game:AddHeadPrefabI(panel, "Head/Badge", 5) == badge)
    Game:SetHeadeLabelVisibel(panel, "Title", false)
    Test:Equal(Foot(), {0, 10})
    Test:Equal(Game:GetHeadLabel(panel, "Title").text, "Dame")

    Game:RemoveHeadChild(panel, "Mark")
    Test:Wait()
    Test:Equal({Part("Badge").y, #Test:HeadParts("Mark")}, {25, 0})
    Test:Destroy(badge)
    Test:Wait()
    Test:Equal(Game:GetHeadPrefab(panel, "Badge"), nil)
    Game:AddHeadPrefabI(panel, "Head/None", 0)
    Test:ExpectWarning("load prefab faild name isHead/None")
end)

Case("the name is made late, takes room, and follows the entity's visibility", function()
    local doll, panel = Stage.Doll(Stage.ACTOR)
    local red = {r = 1, g = 0, b = 0, a = 1}
    panel.name, panel.namecolor, doll.visible = "Ann", red, false
    Test:Equal(panel.nameLabel, nil)
    Test:Wait()
    Test:Equal(Part("lblName").active, false)
    doll.visible = true
    Test:Wait()
    local label = Game:GetHeadLabel(panel, "lblName")
    assert(label == panel.nameLabel)
    Test:Equal({label.text, Part("lblName").color}, {"Ann", red})
    Test:Equal(Part("lblName").y, 10 + label.height // 2)
    doll.active = false
    Test:Equal({panel.visible, Part("lblName").active}, {false, false})

    UIManager:SetObjectPanelEnable(false)
    Test:Equal(Test:Inspect("objpanel_root").localScale.x, 0)
    UIManager:SetObjectPanelEnable(true)
end)

Case("parts that scripts have moved come back to the shared root", function()
    local panel = Scene:CreateActorI(1, "Doll", false):CreatePanel(Stage.PLAYER)
    Test:Wait()
    UIManager:SetParent(panel.nameLabel, Ui.Load(""))
    Test:Equal(Part("lblName"), nil)
    UIManager:ShowHeadPanelInDefaltState()
    assert(Part("lblName"))
    Scene:RemoveEntity(1)
end)

Case("wrong uses of a panel's keys warn, and change nothing", function()
    local _, panel = Stage.Doll(Stage.ACTOR)
    panel.namecolor, panel.offsetPos = 5, 5
    Test:ExpectWarning("parm table excepted")
    Test:Equal({panel.namecolor, panel.offsetPos}, {{r = 1, g = 1, b = 1, a = 1}})
    Test:ExpectWarning("this is read only")
    panel.namePrefab = {}
    Test:ExpectWarning("namePrefab is a null value")
end)

Case("seven name objects are pooled", function()
    for _ = 1, 8 do
        local _, panel = Stage.Doll(Stage.ACTOR)
        panel.useNamePrefab = true
        panel.namePrefab = UIManager:CreateObjectPerfab("Head/Badge", "Plate")
    end
    Stage.Reset()
    Test:Equal(#Test:HeadParts("Plate"), 7)
    local _, panel = Stage.Doll(Stage.ACTOR)
    for _ = 1, 7 do
        local plate = panel:TryGetNamePrefabByPool("Plate")
        assert(plate.active)
        Test:Destroy(plate)
    end
    Test:Equal(panel:TryGetNamePrefabByPool("Plate"), nil)
end)

Case("a bubble times out, and ends with a deactivated actor", function()
    local doll = Marked()
    doll:Talk("Hello", 1)
    Test:WaitSeconds(0.9)
    Test:Equal({Part("talkobject").active, Part("talkobject").y}, {true, 10 + 28 + 40})
    Test:Equal(Test:Field("talkobject/Text", "UILabel", "text"), "Hello")
    Test:WaitSeconds(0.2)
    Test:Equal(Part("talkobject").active, false)

    UIManager:PushState("Other")
    doll:Talk("Unheard", 1)
    UIManager:PopState()
    Test:Equal(Part("talkobject").active, false)
    doll:Talk("Bye", 1)
    doll.active = false
    Test:Equal(Part("talkobject").active, false)
end)

Case("the HP bar shows the share of health, and hides without any", function()
    local doll, panel = Stage.Doll(Stage.MONSTER)
    local function Bar()
        return {Test:Field("vynHpbar", "UISlider", "value"),
                Test:Field("vynHpbar/Fill", "UISprite", "color").a}
    end
    panel.maxHP = 100
    Test:Equal(Part("vynHpbar"), nil)
    panel.bloodbarvisible = true
    panel.bloodbarColor = {r = 1, g = 0, b = 0}
    Test:Equal(Bar()[2], 0)
    panel.curHP = 50.9
    Test:Equal(Bar(), {0.5, 1})
    Test:Equal(Test:Field("vynHpbar/Fill", "UISprite", "color"), {r = 1, g = 0, b = 0, a = 1})
    panel:UpdateBloodBar(15, 60)
    Test:Equal({Bar(), panel.curHP}, {{0.25, 1}, 50})
    Test:Wait()
    Test:Equal(Part("vynHpbar").y, 16)

    panel.bloodbarvisible, doll.visible = false, false
    doll.visible = true
    Test:Equal({Part("vynHpbar").active, Bar()[2]}, {true, 0})
end)

Case("missing templates warn", function()
    Game:InitBloodbar("Head/None")
    Game:InitTalkPanel("Head/None")
    Game:InitActorLabel("Head/None")
    local doll, panel = Stage.Doll(Stage.PLAYER)
    panel.bloodbarvisible = true
    Test:ExpectWarning("CreateBloodBar Failed.")
    panel.talk = "Hello"
    Test:ExpectWarning("Load Talk Perfab failed")
    panel:ShowSitTextEffect("Zzz")
    Test:ExpectWarning("not have this prefab name isZzz")
    -- One warning for each label that cannot be made; labels made before may still be free.
    local function Warnings(count)
        UIManager:InitNumberLabel(count)
        local warnings = 0
        while Test:TakeWarning("Load label failed") do
            warnings = warnings + 1
        end
        return warnings
    end
    local some = Warnings(5)
    Test:Equal({some > 0, Warnings(8)}, {true, some + 3})
end)
