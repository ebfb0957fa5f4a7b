-- needs: example
local Events = Import("Core/Events")
local Opening = Import("World/Opening")
local Play = Import("Support/Play")
local View = Import("World/View")

local kElderHeight = 2.2 -- his collider's
local kMostOfView = 0.45
local kMiddle = 0.25 -- of the screen's width and height, to either side of its centre

local function Eye()
    return Game:GetTagMainCamera().position
end

Test:Case("the opening flight lands where the game's camera takes over", function()
    Play.EnterVillage(true)
    Test:Equal({Opening.IsPlaying(), View.camera.enabled}, {true, false})
    local last
    Test:WaitUntil(function()
        last = Opening.IsPlaying() and Test:Inspect("Opening(Clone)").position or last
        return not Opening.IsPlaying()
    end, 10)
    Test:Wait(2)
    Test:Near(Eye(), last, 0.2)
end)

Test:Case("keys and a drag with the right button turn and zoom", function()
    Test:Key("E", true)
    Test:WaitSeconds(0.5)
    Test:Key("E", false)
    Test:Wait()
    Test:Near(View.Yaw(), 50, 3)

    Test:MovePointer(640, 300)
    Test:Wait()
    Test:Button(1, true)
    Test:Wait(2)
    Test:MovePointer(440, 700)
    Test:Wait()
    Test:Button(1, false)
    Test:Wait()
    Test:MovePointer(0, 0)
    Test:Wait()
    Test:Near({math.sin(math.rad(View.Yaw())), View.camera.distance}, {0, 8}, 0.06)
end)

local function InMiddle(object)
    local x, y = Test:ToScreen(object)
    local width, height = Game:GetResolution()
    return math.abs(x / width - 0.5) < kMiddle and math.abs(y / height - 0.5) < kMiddle
end

Test:Case("the view goes over to a picked villager as far as the hero stays in the middle", function()
    View.Adjust(0, 17 - View.camera.distance)
    local tilda = Play.Creature("Tilda")
    local hero = Import("World/Creatures").hero
    local at = tilda.actor.position
    -- Near her both are in the middle; from afar, the hero alone.
    for _, case in ipairs({{gap = 3, both = true}, {gap = 14, both = false}}) do
        Play.Teleport(at.x - case.gap, at.z)
        Test:WaitSeconds(1) -- the view catches up
        local before = Eye()
        Events.Emit("Picked", tilda)
        Test:WaitSeconds(1.5)
        local moved = View.camera.parent.position.x - hero.actor.position.x
        Test:Equal({InMiddle(hero.actor), InMiddle(tilda.actor), moved > 0.1},
                   {true, case.both, case.both}, case.gap)
        Test:WaitSeconds(4)
        Test:Near(Eye(), before, 0.05)
    end
end)

Test:Case("pushed in at the nearest zoom, the view still holds the whole villager", function()
    View.Adjust(0, -View.camera.distance)
    local elder = Play.Creature("Elder Rowan")
    local at = elder.actor.position
    Play.Teleport(at.x + 1.5, at.z - 1.5)
    local hatTop = Test:Spawn('{"name": "HatTop"}')
    hatTop:SetLocalPosition(at.x, at.y + kElderHeight, at.z)
    Events.Emit("Picked", elder)
    Test:WaitSeconds(1.5)
    local _, top = Test:ToScreen(hatTop)
    local _, feet = Test:ToScreen(elder.actor)
    local _, screenHeight = Game:GetResolution()
    assert((top - feet) / screenHeight < kMostOfView, "he fills the view")
    Test:WaitSeconds(4)
end)

Test:Case("a critical hit shakes the view", function()
    local before = Eye()
    Events.Emit("Hurt", Import("World/Creatures").hero, 1, "critical")
    Test:Wait(2)
    assert(math.abs(Eye().y - before.y) > 1e-3)
    Test:WaitSeconds(0.3)
    Test:Near(Eye(), before, 0.05)
end)

Test:Case("dusk falls beyond the gate, and the view is not masked for it", function()
    Play.Teleport(0, 12)
    local mask = Game:FindChild(View.camera, "Plane(Clone)")
    Test:Equal({Scene:EnvGet(), mask and mask.active or false}, {"dusk", false})
end)
