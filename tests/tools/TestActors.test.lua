Test:Case("the viewer's keys add up", function()
    local walker = Test:Spawn('{"name": "Walker", "components": {"WorldViewerCtrl": {}}}')
    Test:Key("W", true)
    Test:Key("D", true)
    Test:Wait(2)
    Test:Key("W", false)
    Test:Key("D", false)
    Test:Wait()
    Test:Near(walker.position, {x = 0.3, y = 0, z = 0.3})
end)

Test:Case("a creator without an actor warns once", function()
    Test:Spawn('{"components": {"NpcCreator": {}}}')
    Test:Wait(3)
    Test:ExpectWarning("the object not have ActorNpc script attach on it.")
end)

Test:Case("actions are reloaded and played", function()
    local play, plays = Test:Recorder()
    SkillSystem = {OnClickAct1 = play, ClearAllAction = function() ActionConfig = nil end}
    Test:Write("Resources/Scripts/Config/ActionConfig.lua", "ActionConfig = 'new'")
    local tuner = Test:Spawn('{"components": {"ReloadActionConfig": {}}}')
    Test:Send(tuner, "Reload")
    Test:Send(tuner, "PlayAction")
    Test:Equal({ActionConfig, plays[1][2]}, {"new", 102})
end)

Test:Case("a story position reads its own keys only", function()
    local mark = Test:Spawn([[{"name": "Elder", "position": [1, 2, 3], "rotation": [0, 90, 0],
        "components": {"LuaStoryActorPosition": {}}}]])
    Test:Equal({mark.name, mark.szRoleName, mark.dwType, mark.skeleton}, {"obj_", "1", 0, "Elder"})
    Test:Near({mark.x, mark.y, mark.z, mark.fDir}, {1, 2, 3, 90})
    Test:Equal(mark.localPosition, nil)
end)

Test:Case("the trials answer their keys", function()
    local player = Test:Spawn('{"name": "Player", "tag": "Player", "components": {"BoxCollider": {}}}')
    local trials = Test:Spawn([[{"name": "Trials", "children": [
        {"name": "Eye", "position": [0, 0, -9], "components": {
            "Camera": {}, "TestBillboard": {"mainCamera": "."}}},
        {"name": "Moon", "position": [1, 0, 0], "components": {
            "TestRotateArround": {"Rotator": "..", "axis": [0, 1, 0], "angle": 90}}}]}]])
    local function HoldForAFrame(key)
        Test:Key(key, true)
        Test:Wait()
        Test:Key(key, false)
        Test:Wait()
    end
    HoldForAFrame("A")
    Test:Near(player.position.x, -0.3)
    HoldForAFrame("D")
    HoldForAFrame("R")
    Test:Near({player.position.x, Test:Inspect(player).localEuler.y}, {0, 1.5}, 0.001)
    local stopped = Test:Inspect("Moon").localPosition
    assert(stopped.z < 0)
    Test:Wait(2)
    Test:Equal(Test:Inspect("Moon").localPosition, stopped)
    Test:Destroy(trials)
end)

Test:Case("a click walks the viewer's actor, and warns without one", function()
    Test:Write("Levels/Floor.json", [[{"objects": [
        {"tag": "MainCamera", "position": [3, 10, 4], "rotation": [90, 0, 0], "components": {"Camera": {}}},
        {"name": "Floor", "layer": "Ground",
         "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [20, 1, 20]}}}]}]])
    Game:LoadLevel("Floor", function() end)
    Test:WaitUntil(function() return Test:Inspect("Floor") end)
    local empty = Test:Spawn('{"components": {"WorldViewerCtrl": {}}}')
    Test:Click(640, 360)
    Test:ExpectWarning("Not Have Actor Attach")
    Test:Destroy(empty)

    local walker = Test:Spawn('{"components": {"Actor": {}, "NpcCreator": {}, "WorldViewerCtrl": {}}}')
    Test:Wait()
    Test:Click(640, 360)
    Test:WaitSeconds(4)
    Test:Near(walker.position, {x = 3, y = 0, z = 4}, 0.3)
end)
