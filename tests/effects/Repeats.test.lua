-- needs: graphics art
Test:Spawn([[{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}, "ScreenWaterWaveEffect": {}}}]])
local actor = ResManager:CreateActorI("Hero")
Game:InitFakeShadow("Materials/Blob")

local kHeapNoise = 4e6 -- bytes

local function Counts()
    return {objects = Test:LiveObjects(), textures = Test:TemporaryTextures(),
            references = _GetRegistryCount(), gpu = Test:GpuObjects()}
end

local function Play()
    Game:AttachShadowI(actor)
    Game:SwitchSimpleRealShadowI(true, actor, 4, 64)
    Game:AttachWeaponTrailI(actor, ResManager:CreateObjectI("Effects/SwordTrail"), "WuQi_R")
    Game:ActiveWeaponTrailI(actor, 0.01, 0)
    Game:AddOccludeViewerI(actor, 1, 0.3)
    Game:DoTraceStraight(actor, 0.01, 0, {}, function() end, function() end)
    actor:PlayTraceEffectI({x = 1}, "Effects/Bolt_Chest", 200, 0)
    Test:Send("Eye", "Display")
    Test:Wait(2)
    Game:DetachShadowI(actor)
    Game:SwitchSimpleRealShadowI(false)
end

local function PlayMany(times)
    for _ = 1, times do
        Play()
    end
    collectgarbage()
    return Util:GetTotalAllocatedMemory()
end

Test:Case("a thousand shadows, trails, flights and waves leave nothing behind", function()
    Test:SetDrawing(false)
    PlayMany(2)
    local before = Counts()
    local warm = PlayMany(1000)
    Test:Equal(Counts(), before)
    -- The heap's own caches come and go by a megabyte or two; a leak of a mesh a play would not.
    assert(PlayMany(2000) < warm + kHeapNoise, "memory grows")
    Test:SetDrawing(true)
end)

Test:Case("an effect that is gone takes its orders in silence", function()
    local effect = ResManager:CreateEffectI("Effects/HitSpark")
    effect:Play(0, 3, false)
    Test:Equal(effect.finishTime, 3)
    Test:Destroy(effect)
    effect:Play(0, 1, true)
    effect:Stop()
end)
