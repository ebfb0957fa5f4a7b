-- needs: graphics art
local Ui = dofile("Support/Ui.lua")

local kViewer = [[{"name": "%s", "components": {"UITexture": {}, "VUIModelViewExtend": {%s}}}]]

local function Button(name, x)
    return ([[{"name": "%s", "position": [%d, 0], "components": {"UIButton": {}, "VUIButton": {},
        "UISprite": {"autoResizeCollider": true}, "BoxCollider": {}}}]]):format(name, x)
end

local function Viewer()
    local panel = Ui.Load(table.concat({Button("Left", -300), Button("Right", 300),
        kViewer:format("Viewer", '"turnLeft_btn": "../Left", "turnRight_btn": "../Right"')}, ","))
    return panel.Viewer, panel
end

-- The x of the viewer's space tells its slot.
local function SpaceX(viewer)
    local marker = Test:Spawn('{"name": "Marker"}')
    viewer:AddObject(marker)
    return marker.position.x
end

local function Yaw(object)
    return (select(2, object:GetLocalRotate()) + 180) % 360 - 180
end

Test:Case("a viewer shows a model in its own light, and draws only while it is shown", function()
    Game:InitMainCameraI("")
    local viewer, panel = Viewer()
    local x, y = Test:ToScreen(viewer)
    Test:Wait()
    local background, bareCalls = Test:Pixel(x, y), Test:DrawCalls()
    viewer:AddActor(ResManager:CreateActorI("Knight"))
    viewer:Flush()
    viewer:SetAmbientColor(0, 0, 0)
    Test:Wait(2)
    local dark, calls = Test:Pixel(x, y), Test:DrawCalls()
    Test:Near(Test:Pixel(x - 240, y + 240), background, 0.02, "clear round the model")

    local lamp = viewer:AddLight(0, 1, 2)
    Test:Wait(2)
    assert(Test:Pixel(x, y).g > dark.g + 0.1)
    Test:Equal(Test:Inspect(lamp).components.Light, false)

    viewer:Release()
    viewer:SetRTSize(64, 64)
    viewer:Flush()
    Test:Wait(2)
    assert(Test:Pixel(x, y).g > dark.g + 0.1, "the camera follows the new target")
    Test:Equal({viewer:GetRenderTexture():GetWidth(), Test:DrawCalls()}, {64, calls})

    UIManager:HideUI(panel, false)
    Test:Wait(2)
    Test:Equal(Test:DrawCalls(), bareCalls)
    UIManager:ShowUI(panel)
    Test:Wait(2)
    Test:Equal(Test:DrawCalls(), calls)

    viewer:Clear()
    Test:Wait()
    Test:Equal({viewer.visible, #Test:Inspect("ModelViewSpace").children, viewer:GetCamera()}, {false, 0})
end)

Test:Case("objects keep their local or their world position, and can be taken out", function()
    local viewer = Viewer()
    local holder = Test:Spawn('{"name": "Holder", "position": [10, 0, 0]}')
    for method, x in pairs({AddObject = 1, AddPrefab = 11}) do
        local object = Test:Spawn('{"name": "Object", "position": [1, 0, 0]}', holder)
        Test:Equal({viewer:Remove(object)}, {})
        viewer[method](viewer, object)
        Test:Near({object.layer, (object:GetLocalPosition())}, {24, x})
        assert(viewer:Remove(object) == object and object.parent == nil)
    end
end)

Test:Case("a viewer that is moved to another panel ends with that one", function()
    local viewer, old = Viewer()
    local new = Ui.Open(Ui.PanelTemplate())
    local marker = Test:Spawn('{"name": "Marker"}')
    viewer:AddObject(marker)
    viewer.parent = new
    UIManager:HideUI(old, true)
    Test:Wait(2)
    Test:Equal(marker.name, "Marker")
    UIManager:HideUI(new, true)
    Test:Wait(2)
    Test:Equal(marker.name, nil)
end)

Test:Case("a 21st viewer shares the first slot without freeing it", function()
    Ui.Load("")
    local records = {}
    for index = 1, 21 do
        records[index] = kViewer:format("V" .. index, "")
    end
    local panel = Ui.Load(table.concat(records, ","))
    Test:Near({SpaceX(panel.V1), SpaceX(panel.V2), SpaceX(panel.V21)}, {50, -50, 50})
    Test:Destroy(panel.V21)
    Test:Destroy(panel.V3)
    Test:Wait()
    local late = UIManager:AddChildI(panel, "prefab", Ui.Template(kViewer:format("Late", "")))
    Test:Near(SpaceX(late), -150)
end)

Test:Case("a viewer that was never active takes its space and target along", function()
    Ui.Load("")
    local textures = Test:TemporaryTextures()
    local tab = Ui.Load(('{"name": "Tab", "active": false, "components": {"VUIWidget": {}}, "children": [%s]}')
        :format(kViewer:format("Viewer", ""))).Tab
    tab.Viewer:Flush()
    Test:Equal(Test:TemporaryTextures(), textures + 1)
    Test:Destroy(tab)
    Test:Wait(3)
    Test:Equal({Test:TemporaryTextures(), Test:Inspect("ModelViewSpace")}, {textures})
end)

Test:Case("a camera that renders by itself leaves the lights off, and stops while hidden", function()
    local viewer = Viewer()
    local x, y = Test:ToScreen(viewer)
    local background = Test:Pixel(x, y)
    viewer:SetPreRender(false)
    viewer:AddActor(ResManager:CreateActorI("Knight"))
    viewer:Flush()
    Test:Wait(2)
    local unlit, calls = Test:Pixel(x, y), Test:DrawCalls()
    assert(math.abs(unlit.b - background.b) > 0.02, "the model shows")
    viewer:AddLight(0, 1, 2)
    Test:Wait(2)
    Test:Near(Test:Pixel(x, y), unlit, 0.03)
    viewer:SetTextureShader("Nowhere")
    Test:ExpectWarning("set Shader fail ,chack name:Nowhere")
    viewer.visible = false
    Test:Wait(2)
    assert(Test:DrawCalls() < calls - 1)
end)

Test:Case("a move loops unless told otherwise", function()
    local viewer = Viewer()
    local looping, once = Test:Spawn('{"name": "Looping"}'), Test:Spawn('{"name": "Once"}')
    viewer:AddTweenMoveEffect(looping, 10, 0, 0, 0.2)
    viewer:AddTweenMoveEffect(once, 10, 0, 0, 0.2, 0)
    Test:WaitSeconds(0.3)
    Test:Near({looping.position.x, once.position.x}, {5, 10}, 1.1)
end)

Test:Case("drags and buttons turn the target", function()
    local viewer, panel = Viewer()
    local model = Test:Spawn('{"name": "Model"}')
    viewer:SetTrunTarget(model)
    local x, y = Test:ToScreen(viewer)
    Test:Drag(x, y, x + 40, y, 4)
    Test:Near(Yaw(model), -30, 0.1)

    Test:MovePointer(Test:ToScreen(panel.Left))
    Test:Button(0, true)
    Test:Wait(50)
    Test:Button(0, false)
    Test:Wait(3)
    Test:Near(Yaw(model), 3, 1)

    viewer:InitOpernPanelRotate(0, 0, 0)
    Test:Touch(1, 20, 20, true)
    for step = 0, 4 do
        Test:Touch(0, x + 10 * step, y, step < 4)
        Test:Wait()
    end
    Test:Touch(1, 20, 20, false)
    Test:Wait(2)
    Test:Near(Yaw(model), 0, 0.1, "two fingers do not turn it")

    viewer:InitOpernPanelRotate(0, 10, 0)
    viewer:SetRotation(0, 5, 0)
    viewer:SetDragRotate(false)
    Test:Drag(x + 5, y + 5, x + 45, y, 4)
    Test:Near(Yaw(model), 15, 0.1)

    viewer:SetTweenDepth(10, 0, 2)
    Test:WaitSeconds(1.1)
    Test:Equal(viewer.depth, 5)
    viewer:SetTweenDepth(10, 3, 0)
    Test:Wait()
    Test:Equal(viewer.depth, 3)
end)
