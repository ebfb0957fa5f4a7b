-- needs: graphics

local function Piece(fields)
    return ([[{"components": {"MeshRenderer": {"primitive": "Cube", "enabled": false},
        "SceneResRecord": {%s}}}]]):format(fields)
end

Test:Case("recorded scenery is dressed from the shared bundle, once", function()
    function BundleManager:IsBundleExist(name) return name == "SharedPackage_0" end
    Test:Equal({Game:GetSharedRes()}, {})
    Game:CreateSharedRes()

    Test:Spawn('{"position": [0, 0, -3], "components": {"Camera": {}}}')
    Test:Spawn(('{"name": "StaticEnv", "children": [%s, %s]}'):format(
        Piece('"matPath": "Moss"'), Piece('"meshPath": "Ruin", "nMeshIndex": 4')))
    Game:CreateSharedRes()
    Test:ExpectError("not found shared res bundle SharedPackage_0")
    Test:Equal(Game:GetSharedRes(), {"SharedPackage_0"})

    Test:Write("Resources/Shared", Test:Zip({
        ["Moss.material.json"] = '{"shader": "Unlit", "properties": {"_Color": [0, 1, 0, 1]}}'}))
    BundleManager:SetBundlePath("", "Resources/")
    assert(BundleManager:LoadBundleI(1, "Shared"))
    function ResOnSetBundle() BundleManager:UseBundleI(1) end
    Game:CreateSharedRes()
    Test:ExpectError("Load  Shared Mesh Ruin from shared package 4 failed ")
    Test:ExpectInfo("create 2 shared  object use")
    Test:Equal({Game:GetSharedRes()}, {})
    Test:Wait()
    Test:Near(Test:Pixel(640, 360), {r = 0, g = 1, b = 0, a = 1}, 0.02)
end)
