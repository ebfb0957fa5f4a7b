Test:Write("BuiltIn/Props/Crate.json", [[{"position": [5, 5, 5], "rotation": [30, 45, 10],
    "components": {"BoxCollider": {"size": [9, 9, 9]}}}]])
Test:Write("BuiltIn/Props/Bush.json", "{}")
Test:Write("BuiltIn/Props/Plain.json", [[{"components": {"LuaObject": {}}}]])
Test:Write("BuiltIn/Props/Note.txt", "no template")

Test:Case("an entity is a root above its model, and scripts see it with its id", function()
    local seen = {}
    function EntityInit(entity)
        seen[#seen + 1] = entity:GetID()
    end
    local crate = ResManager:CreateEntityI("Props/Crate", 7)
    local bush = ResManager:CreateEntityI("Props/Bush", 8)
    ResManager:CreateEmptyEntity()
    Test:Equal(seen, {7, 8, 0})
    Test:Equal(Test:Inspect(crate).layer, 14)
    local model = Test:Inspect("Crate/Crate")
    Test:Near(model.localPosition, {x = 0, y = 0, z = 0})
    Test:Near(model.localEuler, {x = 30, y = 0, z = 0})
    Test:Equal(model.components.BoxCollider, false)
    Test:Equal(Test:Inspect(crate).components.BoxCollider, true)
    Test:Equal(Test:Inspect(bush).components.BoxCollider, nil)

    ResManager:DestroyEntity(crate)
    assert(Test:Inspect("Crate"))
    Test:Wait()
    Test:Equal(Test:Inspect("Crate"), nil)
    ResManager:DestroyEntity(crate)
    ResManager:DestroyObject(crate)
end)

Test:Case("what is no template makes nothing", function()
    Test:Equal(ResManager:CreateEntityI("Props/Note", 1), nil)
    Test:ExpectWarning("CreateObject Load Failed At Path Props/Note")
    Test:Equal(ResManager:CreateObjectI("Props/Note"), nil)
end)

Test:Case("an object is an entity unless it is plain", function()
    for i, case in ipairs({
        {ResManager:CreateObjectI("Props/Bush"), true},
        {ResManager:CreateObjTypeType(3), true},
        {ResManager:CreateObjectI("Props/Plain")},
        {ResManager:CreateObjTypeType(-1)},
        {ResManager:CreateEmptyObject("Marker")},
    }) do
        local object = case[1]
        Test:Equal(Test:Inspect(object).components.Entity, case[2], i)
        ResManager:DestroyObject(object)
        Test:Wait()
        Test:Equal(Test:Inspect(object), nil, i)
    end
end)

Test:Case("only a box can be added as a collider", function()
    local entity = ResManager:CreateEmptyEntity()
    ResManager:AddCollider(entity, 1)
    Test:Equal(Test:Inspect(entity).components, {Entity = true})
    ResManager:AddCollider(entity, 3)
    Test:Equal(Test:Inspect(entity).components, {Entity = true, BoxCollider = true})
end)
