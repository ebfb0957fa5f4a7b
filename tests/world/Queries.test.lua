local World = dofile("Support/World.lua")

local CIRCLE, POINT, FAN, RECT = 1, 2, 3, 4

Test:Case("shapes take what lies strictly inside", function()
    World.Fresh()
    local entity = World.Put(1, 0, 0, 0)
    for i, case in ipairs({
        {{CIRCLE, 5}, inside = {{4.99, 0, 0}}, outside = {{5, 0, 0}, {4, 3, 0}}},
        {{CIRCLE, 0}, outside = {{0, 0, 0}}},
        {{POINT, 5}, outside = {{0, 0, 0}}},
        {{99, 5}, outside = {{0, 0, 0}}},
        {{FAN, 5, 90, 0}, inside = {{1, 0, 1}, {-1, 0, 1}, {0, 0, -1}}, outside = {{0, 0, -3}, {3, 0, 1}}},
        {{FAN, 5, 60, 350}, inside = {{0.5, 0, 3}}, outside = {{3, 0, 3}}},
        {{FAN, 5, 60, -90}, inside = {{-3, 0, 0}}, outside = {{3, 0, 0}}},
        {{FAN, 5, 0 / 0, 0}, outside = {{0, 0, 3}}},
        {{FAN, 5, 0, 0}, outside = {{0, 0, 3}}},
        {{FAN, 5, 360, 0}, inside = {{0.1, 0, -4}, {4, 0, 0}}, outside = {{0, 0, -4}}},
        {{FAN, 5, 90, 90}, inside = {{-1.5, 0, 0}}, outside = {{-1.5, 0, 2}}},
        {{RECT, 2, 4, 0}, inside = {{0.9, 0, 3.6}}, outside = {{1.1, 0, 1}, {0, 0, -0.4}, {0, 0, 3.8}}},
        {{RECT, 2, 30, 90}, inside = {{14, 0, 0}}, outside = {{16, 0, 0}}},
        {{RECT, 1, 6, 45}, inside = {{4, 0, 0}}, outside = {{5, 0, 0}}},
    }) do
        local shape = case[1]
        for expected, points in pairs({[true] = case.inside, [false] = case.outside}) do
            for _, point in ipairs(points) do
                entity:SetLocalPosition(table.unpack(point))
                local found = Scene:QueryEntity(0, World.ALL, shape[1], 0, 0, 0, table.unpack(shape, 2))
                Test:Equal(found ~= nil, expected, i .. ": " .. table.concat(point, " "))
            end
        end
    end
end)

Test:Case("results are nearest first, less the ignored id and other types", function()
    World.Fresh()
    local hero = World.Put(1, 0, 0, 0, World.MONSTER)
    World.Put(2, 0, 0, 3, World.MONSTER)
    World.Put(3, 0, 0, 2, World.MONSTER)
    World.Put(4, 0, 0, 1, World.NPC)
    for _, shape in ipairs({CIRCLE, FAN, RECT}) do
        Test:Equal(World.Ids(Scene:QueryEntity(1, World.MONSTER, shape, 0, 0, 0, 5, 10, 0)), {3, 2})
    end
    Test:Equal(Scene:FindNearst(hero, World.MONSTER, 5).id, 3)
    Test:Equal({Scene:FindNearst(hero, World.MONSTER, 2)}, {})
    Test:Equal({Scene:FindNearst(hero, World.ALL, 5)}, {})
end)

Test:Case("a straight move stops short of the nearest wall or closed door", function()
    World.Fresh()
    local function Reach(distance)
        return (Scene:CheckCollisionPosI(0, 0, 0, 2, 0, 0, distance))
    end
    for name, x in pairs({Far = 9.5, Door = 5.5}) do
        Test:Spawn(([[{"name": "%s", "layer": "Wall", "position": [%f, 0, 0],
            "components": {"BoxCollider": {}}}]]):format(name, x))
    end
    Test:Near({Reach(3), Reach(20)}, {3, 4.4})
    Game:AddComponent(Scene:FindObject("Door"), "DoorController")
    Test:Near({Reach(7), Reach(20)}, {7, 8.4})
    Scene:EnableObstacle("Door")
    Scene:EnableObstacle("Far")
    Test:Near(Reach(20), 4.4)
    Scene:DisableObstacle("Door")
    Test:Near(Reach(20), 8.4, 0.001, "a new door is closed at once")
    Scene:DisableObstacle("Hatch")
    Test:ExpectWarning("warn: Lua_DisableObstacle wall name: Hatch can not find.")

    Scene:AddObstacle(Test:Spawn('{"components": {"DoorController": {"closedtag": 32}}}'))
    Test:ExpectError("tag > 31")
    Test:Wait()
    Test:ExpectError("tag > 31")
end)

Test:Case("heights come from the ground", function()
    World.Fresh()
    Test:Near({Scene:QueryHeight(3, 3)}, {true, 0})
    Test:Equal({Scene:QueryHeight(30, 3)}, {false})
    local entity = World.Put(1, 0, 5, 0)
    entity:SetPosition(2, 9, 3)
    entity:SetPosition(30, 0, 0)
    Test:Near({entity:GetPosition()}, {2, 0, 3})
end)
