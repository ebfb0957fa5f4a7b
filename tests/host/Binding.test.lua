local function Spawn(name)
    return Test:Spawn(string.format('{"name": "%s", "children": [{"name": "Part"}]}', name))
end

Test:Case("a proxy has class methods, properties and raw fields", function()
    local box = Spawn("Box")
    Test:Equal(box.SetParent, __NativeObject.SetParent)
    box:SetLocalPosition(1, 2, 3)
    Test:Equal({box:GetLocalPosition()}, {1, 2, 3})
    Test:Equal(box.position, {x = 1, y = 2, z = 3})
    Test:Equal(box.childCount, 1)
    Test:Equal(box.unheardOf, nil)

    box.childCount = 7
    box[5] = "five"
    Test:Equal({box.childCount, rawget(box, "5"), rawget(box, 5)}, {7, "five"})

    box.localScale = {x = 2, z = 4}
    Test:Equal({box.localScales, box.localScale}, {{x = 2, y = 0, z = 4}})
    box.localScale = 3
    Test:ExpectWarning("LuaObject set localScales attribute parm table excepted.")
    box.position = {x = 9}
    Test:ExpectWarning("LuaObject set position failed ready only!")
    Test:Equal(box.position.x, 1)
end)

Test:Case("a key is the text up to its first NUL, and a raw field keeps the whole string", function()
    local box = Spawn("Nul")
    for _, case in ipairs({
        {key = "layer\0", value = 3, layer = 3},
        {key = "layer\0tail", value = 4, layer = 4},
        {key = "\0layer", value = 5, layer = 4, raw = 5},
        {key = "own\0field", value = 6, layer = 4, raw = 6},
    }) do
        box[case.key] = case.value
        Test:Equal({box.layer, rawget(box, case.key)}, {case.layer, case.raw}, case.key)
        Test:Equal(box[case.key], case.value, case.key)
    end
    Test:Equal({box["childCount\0x"], box["name\0"]}, {1, "Nul"})
end)

Test:Case("__newindex called by a script sees the table, the key and the value, and no more", function()
    local box = Spawn("Caller")
    local write = getmetatable(box).__newindex
    box.layer = 6
    write(box, "layer")
    write(box, "own")
    write(box, "spare", 7, "extra")
    Test:Equal({box.layer, rawget(box, "own"), rawget(box, "spare")}, {0, nil, 7})
end)

Test:Case("the parent key keeps the local pose, and SetParent the world pose", function()
    local cart, load = Spawn("Cart"), Spawn("Load")
    cart:SetLocalPosition(10, 0, 0)
    load:SetLocalPosition(1, 0, 0)
    load.parent = cart
    Test:Equal({load.position.x, load.parent}, {11, cart})
    load.parent = nil
    Test:Equal({load.position.x, load.parent}, {11})
    load:SetParent(cart)
    Test:Equal({load:GetLocalPosition()}, {1, 0, 0})
end)

Test:Case("LookAt stays level, and with any boolean does not turn at once", function()
    local eye, target = Spawn("Eye"), Spawn("Target")
    target:SetLocalPosition(5, 5, 0)
    eye:LookAt(target, false)
    Test:Near({eye:GetLocalRotate()}, {0, 0, 0})
    eye:LookAt(target)
    Test:Near({eye:GetLocalRotate()}, {0, 90, 0})
end)

Test:Case("a dead proxy never resolves again, and its references are released", function()
    local references = _GetRegistryCount()
    local doomed = Spawn("Doomed")
    local copy = {[_nObjectRef] = doomed[_nObjectRef]}
    doomed.onMouseDown = print
    Test:Equal(doomed.onMouseDown, print)
    Test:Destroy(doomed)
    Test:Equal(_GetRegistryCount(), references)
    Test:Wait()
    Spawn("Successor")

    doomed.name = "Ghost"
    Test:Equal({doomed.name, rawget(doomed, "name")}, {})
    for _, dead in ipairs({doomed, copy}) do
        Test:Equal(select("#", __NativeObject.GetLocalPosition(dead)), 0)
        Test:ExpectWarning("missing or has been destroyed")
    end
end)

Test:Case("nothing but a live proxy is taken for self", function()
    local _, hostHandle = debug.getupvalue(Game.GetFps, 2)
    local forgeries = {7, "text", print, {}, {[_nObjectRef] = 1}, {[_nObjectRef] = io.stdout},
                       {[_nObjectRef] = debug.upvalueid(Game.GetFps, 1)}, {[_nObjectRef] = hostHandle}}
    for _, forgery in ipairs(forgeries) do
        __NativeObject.SetLocalPosition(forgery, 1, 2, 3)
        Test:ExpectWarning("missing or has been destroyed")
        Test:Equal(__NativeMetaReader(forgery, "name"), nil)
    end
end)

Test:Case("a script's own error inside a host function reaches that script", function()
    local box = Spawn("Box")
    local hostile = setmetatable({}, {__index = function() error("no fields here") end})
    local ok, message = pcall(function() box.localScale = hostile end)
    assert(not ok and message:find("no fields here"))
    ok, message = pcall(function() box[nil] = 1 end)
    assert(not ok and message:find("index is nil"))
end)

Test:Case("the hooks that a host call sets off cost the same and succeed whatever its arguments", function()
    local kObjects = 100
    local children = {}
    for i = 1, kObjects do
        children[i] = ('{"name": "C%d", "components": {"LuaObject": {}}}'):format(i)
    end
    local json = '{"name": "Many", "children": [' .. table.concat(children, ",") .. "]}"
    local function Extra(count)
        local extra = {}
        for i = 1, count do
            extra[i] = i
        end
        return extra
    end
    -- The best of alternating samples, as the machine may be busy.
    local function Seconds(extra)
        local start = os.clock()
        local copy = Test:Spawn(json, nil, table.unpack(extra))
        local seconds = os.clock() - start
        Test:Equal(#Test:Inspect(copy).children, kObjects)
        Test:Destroy(copy)
        return seconds
    end
    local none, many = Extra(0), Extra(100000)
    local bestNone, bestMany = math.huge, math.huge
    for _ = 1, 5 do
        bestNone = math.min(bestNone, Seconds(none))
        bestMany = math.min(bestMany, Seconds(many))
    end
    Test:Equal(bestMany < 3 * bestNone + 0.002, true,
        ("%.4f s with 100,000 arguments, %.4f s with none"):format(bestMany, bestNone))
    -- Near the stack's limit, where a copy of the caller's frame no longer fits.
    Seconds(Extra(500000))
end)

Test:Case("text beyond the buffer's limit ends the call with a warning", function()
    Test:Equal(#Game:EncodeURL(("a"):rep(131071)), 131071)
    Test:Equal(select("#", Game:EncodeURL(("a"):rep(131072))), 0)
    Test:ExpectWarning("too long")
end)

Test:Case("the replaced globals", function()
    Test:Equal({pcall(function() return 1, 2 end)}, {true})
    Test:Equal({pcall(error, {code = 3})}, {false, {code = 3}})
    Test:Equal((pcall()), false)
    -- A yield cannot cross it: that is its error, and the coroutine goes on.
    local routine = coroutine.create(function()
        local outcome = {pcall(function() coroutine.yield("paused") return 1 end)}
        coroutine.yield("after")
        return outcome
    end)
    local first = {coroutine.resume(routine)}
    Test:Equal({first[1], first[2]}, {true, "after"})
    Test:Equal({coroutine.resume(routine)}, {true, {false, "attempt to yield across a C-call boundary"}})
    print(nil, true, 1, "a", io.stdout)
    Test:ExpectInfo("nil,True,1,a,unknow")
    warn("a", {})
    Test:ExpectWarning("a,table:")
end)

Test:Case("a failing frame function is called once a frame, whatever it raises", function()
    local calls = 0
    function Game:Update()
        calls = calls + 1
        error(calls == 1 and "broken" or {})
    end
    Test:Wait(2)
    Game.Update = nil
    Test:Equal(calls, 2)
    Test:ExpectWarning("broken")
    Test:ExpectWarning("call Game.UpdateScript failed (the error is a table value)")
end)

Test:Case("the sixteen classes have their tables and readers, with the base methods", function()
    for name in ([[NativeObject Entity NativeActor NativeAudioObject NativeEffect
        NativeSimpleRealShadow NativeCamera NativeGameCamera NativeExport NativePathCamera
        NativeStoryCamera NativeSmallWorld NativeMeshImage NativeLight NativeUICustomCircleList
        NativeUIEffect]]):gmatch("%S+") do
        local class = "__" .. name
        Test:Equal({type(_G[class].LookAt), type(_G[class .. "_mr"])}, {"function", "function"}, class)
    end
end)
