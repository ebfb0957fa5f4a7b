local scene = Game:AddExport()

local function Preset(level, mode)
    local color = {r = level, g = 0, b = 0, a = 1}
    return {tabEnv = {
        fog = mode ~= nil, fogMode = mode or 0, fogColor = color, ambientLight = color,
        fogDensity = level, fogStartDistance = 0, fogEndDistance = 100 * level,
    }}
end

local function Start()
    tabDisplaySettings = {dark = Preset(0, 1), bright = Preset(1, 1), haze = Preset(0.5, 2), clear = Preset(0.25)}
    Test:ImportPresets()
    Scene:EnvSet("dark")
end

local function State()
    return {Scene:EnvGet(), scene.ambientLight.r, scene.fogEndDistance / 100}
end

function _SerializeTable(value)
    if type(value) ~= "table" then
        return tostring(value)
    end
    local fields = {}
    for key, each in pairs(value) do
        fields[#fields + 1] = key .. "=" .. _SerializeTable(each)
    end
    return "{" .. table.concat(fields, ",") .. "}"
end

Test:Case("a transition waits, blends what it can and ends exactly", function()
    for name, case in pairs({
        bright = {halfWay = {0.5, 0.5}, level = 1},
        haze = {halfWay = {0.25, 0}, level = 0.5}, -- another fog mode
        clear = {halfWay = {0, 0}, level = 0.25}, -- no fog
    }) do
        Start()
        Scene:EnvTransition(name, 1, 0.2)
        Test:WaitSeconds(0.1)
        Test:Near(State(), {"dark", 0, 0})
        Test:WaitSeconds(0.6)
        Test:Near(State(), {name, table.unpack(case.halfWay)})
        Test:Equal(scene.fog, name ~= "clear")
        Test:WaitSeconds(0.6)
        Test:Equal(State(), {name, case.level, case.level})
    end
end)

Test:Case("a request takes over for as long as the running one had run", function()
    Start()
    Scene:EnvTransition("bright", 1)
    Test:WaitSeconds(0.4)
    Test:Equal(Scene:EnvTransition("dark", 100), false)
    Test:WaitSeconds(0.2)
    Test:Near(State(), {"dark", 0.2, 0.2})
    Test:WaitSeconds(0.3)
    Test:Equal(State(), {"dark", 0, 0})
end)

Test:Case("taking over from one that has run for no time applies at once", function()
    Start()
    Test:SetTimeScale(0)
    Scene:EnvTransition("bright", 0.1)
    Test:Wait()
    Test:Equal(Scene:EnvGet(), "bright")
    Scene:EnvSet("haze")
    Test:SetTimeScale(1)
    Test:WaitSeconds(0.2)
    Test:Equal(State(), {"haze", 0.5, 0.5})
end)

Test:Case("a transition ends under the latest name asked for, even by a request that starts nothing", function()
    for _, case in ipairs({
        {delay = 0.1, name = "unknown", seconds = 1, started = false},
        {delay = 0, name = "unknown", seconds = 1, started = false}, -- already running
        {delay = 0.1, name = "haze", seconds = 0, started = true},
        {delay = 0.1, name = "haze", seconds = -1, started = true},
        {delay = 0.1, name = "haze", seconds = 0 / 0, started = true},
    }) do
        Start()
        Scene:EnvTransition("bright", 0.1, case.delay)
        Test:Wait()
        Test:Equal(Scene:EnvTransition(case.name, case.seconds), case.started)
        if not case.started then
            Test:ExpectWarning("not found env effect by name unknown")
        end
        Test:WaitSeconds(0.3)
        Test:Equal(State(), {case.name, 1, 1})
    end
end)

Test:Case("leaving a story trigger names the transition under way default, with or without that preset", function()
    local player = Scene:CreateActorI(1, "Player", true)
    player.type = 8
    Test:Spawn([[{"name": "Gate", "position": [0, 0, 20], "components": {
        "BoxCollider": {"isTrigger": true, "size": [4, 4, 4]},
        "StoryTrigger": {"effectName": "bright", "time": 0.4}}}]])
    for _, hasDefault in ipairs({false, true}) do
        Start()
        if hasDefault then
            tabDisplaySettings.default = Preset(0.5, 1)
            Test:ImportPresets()
        end
        player:SetLocalPosition(0, 0, 20)
        Test:WaitSeconds(0.2)
        Test:Equal(Scene:EnvGet(), "bright")
        player:SetLocalPosition(0, 0, 0)
        Test:WaitSeconds(0.1)
        if not hasDefault then
            Test:ExpectError("DisplayManager can't find default effectInfo....")
        end
        Test:Equal(Scene:EnvGet(), "default")
        Test:WaitSeconds(0.5)
        Test:Near(State(), {"default", hasDefault and 0.5 or 1, hasDefault and 0.5 or 1})
    end
end)

Test:Case("the exported text gives back the presets, less the default", function()
    local night = Preset(0.25, 3)
    night.tabLight = {
        cookieSize = 2, color = {r = 0, g = 0.5, b = 1, a = 1}, type = 1, shadowType = 2,
        renderMode = 1, cullingMask = -3, spotAngle = 40, intensity = 0.75,
    }
    tabDisplaySettings = {night = night, default = Preset(1, 1)}
    Test:ImportPresets()
    assert(load(Test:ExportPresets()))()
    Test:Equal(tabDisplaySettings, {night = night})

    tabDisplaySettings = nil
    Test:ImportPresets()
    Test:ExpectWarning("can't find global _G.tabDisplaySettings  .....")
    Test:Equal(Test:ExportPresets(), "_G.tabDisplaySettings = {\n}")
end)

Test:Case("scripts add and set lights", function()
    local light = Game:AddSubLight(Test:Spawn('{"name": "Lamp"}'))
    light:ImportProperty({type = 1.7, color = {g = 1}, intensity = 2})
    light:SetColor(1, 0, 0)
    Test:Equal({light.name, light.type, light.intensity, light.color}, {"light", 1, 2, {r = 1, g = 0, b = 0, a = 1}})

    light.name = "Main Light"
    light:SetCull(1)
    Game:AddMaskLayerForMainLight(52)
    Test:Equal(light.cullingMask, 1 | 1 << 20)
    Game:AddSubLight(nil)
    Test:ExpectWarning("Game AddSubLight Param1 is not LuaObject...")
end)
