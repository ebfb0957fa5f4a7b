-- needs: art
Test:Spawn([[{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}, "ScreenWaterWaveEffect": {}}}]])
local actor = ResManager:CreateActorI("Hero")
Game:InitFakeShadow("Materials/Blob")

local function Counts()
    return {objects = Test:LiveObjects(), textures = Test:TemporaryTextures(), references = _GetRegistryCount()}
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

Test:Case("a thousand shadows, trails, flights and waves leave nothing behind", function()
    Play()
    Play()
    local before = Counts()
    for _ = 1, 1000 do
        Play()
    end
    Test:Equal(Counts(), before)
end)

Test:Case("an effect that is gone takes its orders in silence", function()
    local effect = ResManager:CreateEffectI("Effects/HitSpark")
    effect:Play(0, 3, false)
    Test:Equal(effect.finishTime, 3)
    Test:Destroy(effect)
    effect:Play(0, 1, true)
    effect:Stop()
end)
