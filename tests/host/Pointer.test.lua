-- A camera looks down on the ground, one unit to a hundred pixels, with the origin in the middle.
Test:Spawn([[{"tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
              "components": {"Camera": {"orthographic": true, "orthographicSize": 3.6}}}]])
Test:Spawn([[{"layer": "Ground", "position": [0, 1.5, 0], "components": {"BoxCollider": {"size": [8, 1, 8]}}}]])

local heard = {}

local function Crate(name, x)
    local crate = Test:Spawn(string.format(
        '{"name": "%s", "layer": "Entity", "position": [%d, 3, 0], "components": {"BoxCollider": {}}}', name, x))
    crate.onMouseHover = function(self, over) table.insert(heard, self.name .. (over and "+" or "-")) end
    crate.onMouseDown = function(self) table.insert(heard, self.name .. "!") end
    return crate
end

local function PointAt(x, frames)
    heard = {}
    Test:MovePointer(640 + 100 * x, 360)
    Test:Wait(frames)
    return table.concat(heard, " ")
end

Test:Case("hover is told every frame, a click replaces it, and leaving is told once", function()
    Crate("A", -2)
    local b = Crate("B", 2)
    Test:Equal(PointAt(-2, 2), "A+ A+")
    assert(Input:IsHoverObject())
    Test:Button(0, true)
    Test:Equal(PointAt(2, 2), "A- B! B+")
    Test:Button(0, false)
    b.layer = 0
    Test:Equal(PointAt(2, 2), "")
    Test:Equal(PointAt(0, 2), "B-")
    assert(not Input:IsHoverObject())
end)

Test:Case("a callback may destroy the object under the pointer", function()
    local crate = Crate("C", 3)
    Test:Equal(PointAt(3, 1), "C+")
    crate.onMouseDown = function(self) Test:Destroy(self) end
    Test:Button(0, true)
    Test:Equal(PointAt(3, 3), "C-")
end)

Test:Case("the pointer's place in the world", function()
    PointAt(1, 1)
    Test:Near({Game:GetMouseWorldPosition()}, {1, 2, 0}, 0.01)
    Test:Near(Input:GetMousePosition(1), {x = 1, y = 2, z = 0}, 0.01)
    Test:Near({Game:GetDirectToMouse(Test:Spawn('{"position": [1, 0, -2]}'))}, {0, 0, 1}, 0.01)
    PointAt(6, 1)
    Test:Near({Game:GetMouseWorldPosition()}, {6, -10, 0}, 0.5)
end)

Test:Case("contacts reach the proxy's functions, also after one has failed", function()
    local zone = Test:Spawn([[{"position": [50, 0, 0],
        "components": {"BoxCollider": {"isTrigger": true}, "LuaCollision": {}}}]])
    local visitor = Test:Spawn('{"components": {"SphereCollider": {}}}')
    local left, calls = Test:Recorder()
    zone.OnTriggerEnter = function() error("no entry") end
    zone.OnTriggerExit = left
    visitor:SetLocalPosition(50, 0, 0)
    Test:Wait(3)
    Test:ExpectWarning("no entry")
    visitor:SetLocalPosition(0, 0, 0)
    Test:Wait(3)
    Test:Equal(calls, {{zone, visitor}})
end)
