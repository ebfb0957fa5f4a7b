-- needs: art
-- Gives the hostile driver an instance of every registered class, in a small world of its own.

local Dice = Test:Require("robustness/driver/Dice")
local Driver = Test:Require("robustness/driver/Driver")
local Targets = Test:Require("robustness/driver/Targets")
local Ui = dofile("Support/Ui.lua")

local kCalls = tonumber(os.getenv("VESK_HOSTILE_CALLS") or 10000)
local kCallsPerFrame = 60
local kCallsPerStage = 3000
local kCallsPerVisit = 6

-- What a class may find beside itself. Most expect one of these, and must survive the others.
local kNeighbours = {"UILabel", "UISprite", "UITexture", "UIPanel", "UIWidget", "Camera", "Light",
                     "BoxCollider", "MeshRenderer", "Animator", "UIButton", "UIToggle", "UISlider",
                     "UIInputField", "UIGrid", "UITable", "UIScrollView", "UIPopupList", "AlphaTween",
                     "PositionTween", "ScaleTween", "RotationTween", "AudioSource"}
-- Only ever the bases of others.
local kAbstract = {LuaBase = true, LuaObjectClass = true, ScriptedObstacle = true, VUITimedBar = true}

local function Record(class)
    local components = {string.format('"%s": {}', class.name)}
    for _, neighbour in ipairs(kNeighbours) do
        if Dice.OneIn(6) then
            table.insert(components, string.format('"%s": {}', neighbour))
        end
    end
    return '{"name": "Target", "children": [{"name": "Head"}], "components": {' ..
               table.concat(components, ", ") .. "}}"
end

local function Spawn(class)
    if class.name:find("^VUI") then
        Targets.Note(Ui.Open(Ui.PanelTemplate(Record(class))).Target)
    end
    if not Targets.ClassOf(class.instance) then
        Targets.Note(Test:Spawn(Record(class)))
    end
end

local function AddActors()
    for panelType = 0, 4 do
        local actor = Scene:CreateActorI(panelType + 1, "Villager", Dice.OneIn(2))
        Targets.Note(ResManager:CreateActorI("Villager", actor))
        Targets.Note(actor:CreatePanel(panelType))
    end
end

local function AddHandles()
    for _, handle in ipairs(Test:MakeHandles()) do
        Targets.Note(handle)
    end
    Targets.AddModule("SkillEditManager", SkillEditManager)
    Targets.Note(SkillEditManager:CreateActionI(1))
    Targets.Note(ResManager:LoadTexture2D("Art/Textures/Star"))
    Input:EnableMultyTouch(true, 1)
    Targets.AddModule("LuaTouch", Input:GetTouch(0))
end

local function BuildStage()
    UIManager:Clear()
    Ui.Start()
    Scene:Clear()
    Game:InitBloodbar("Head/Bar")
    Game:InitTalkPanel("Head/Bubble")
    Game:InitActorLabel("Head/Number")
    Targets.Note(Game:InitMainCameraI("Cameras/Orbit"))
    AddActors()
    AddHandles()
end

-- A class comes up in proportion to its members.
local urn = {}
for _, class in ipairs(Targets.classes) do
    for _ = 1, #class.rarities + 1, 4 do
        table.insert(urn, class)
    end
end

Test:Case("every class has an instance", function()
    BuildStage()
    local missing = {}
    for _, class in ipairs(Targets.classes) do
        if class.isComponent and not class.instance then
            Spawn(class)
        end
        if not class.instance and not kAbstract[class.name] then
            table.insert(missing, class.name)
        end
    end
    Test:Equal(missing, {})
end)

Test:Case("nothing that a script passes brings the client down", function()
    for call = 0, kCalls, kCallsPerVisit do
        if call % kCallsPerStage == 0 then
            Game:LoadLevel("Bare", function() pcall(BuildStage) end)
        end
        local class = Dice.Pick(urn)
        if class.isComponent and not Targets.ClassOf(class.instance) and not Dice.OneIn(8) then
            pcall(Spawn, class)
        end
        for _ = 1, class.instance and kCallsPerVisit or 0 do
            Driver.Poke(class.instance, class)
        end
        if call % kCallsPerFrame == 0 then
            Driver.MeddleWithInput()
            Test:Wait()
        end
    end
    Driver.Report()

    local frame, frames = Test:Recorder()
    Game.Update = frame
    Test:Wait(2)
    Test:Equal(#frames, 2, "the host still runs its frames")
end)
