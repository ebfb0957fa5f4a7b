local Yard = dofile("Support/Yard.lua")
local At = Yard.At

local EFFECT_LAYER = 20

local function Playing(name)
    return Scene:FindObject(name)
end

Test:Case("an effect sits on the bone that its path names, once, until the skeleton goes", function()
    local doll = Yard.Doll(5, 0)
    local hand = doll:GetBone("Hand")
    doll:PlayEffectI("Effects/Glow_Hand", 0, false, 0)
    doll:PlayEffectI("Elsewhere/Glow_Hand", 0, false, 0)
    Test:Equal(hand.childCount, 1)
    local glow = Game:GetChildren(hand)[1]
    Test:Near({glow.position, glow.layer}, {At(6, 1, 0), EFFECT_LAYER})

    doll:ChangeSkeletonI("Actor/Giant/Skeleton")
    Test:Equal(glow.active, false, "it is back in its pool")
    doll:PlayEffectI("Effects/Glow_Hand", 0, false, 0.2)
    Test:Near(glow.position, At(6, 3, 0))
    Test:WaitSeconds(0.3)
    Test:Equal(glow.active, false)
end)

Test:Case("nothing plays without the bone, or while the screen is idle", function()
    local doll = Yard.Doll()
    doll:PlayEffectI("Effects/Glow_Tail", 0, false, 0)
    doll:PlayEffectI("Effects/Glow_Tail", 0, true, 0)
    doll:PlayTraceEffectI(7, "Effects/Bolt_Hand", 10, 0)
    Input:SetScreenActivity(false)
    doll:PlayEffectI("Effects/Ring_Hips", 0, false, 0)
    doll:PlayTraceEffectI(At(1, 1, 9), "Effects/Bolt_Hand", 10, 0)
    Input:SetScreenActivity(true)
    Test:Equal({Playing("Glow_Tail"), Playing("Ring_Hips"), Playing("Bolt_Hand")}, {})
end)

Test:Case("a world effect stays ahead of its bone, and a missile leaves from its own", function()
    local doll = Yard.Doll()
    doll.direction = 90
    doll:PlayEffectI("Effects/Ring_Hips", 0, true, 0.5, 2)
    doll:PlayTraceEffectI(At(0, 8, -8), "Effects/Bolt_Hand", 10, 0)
    doll:SetLocalPosition(-5, 0, 0)
    Test:Near(Playing("Bolt_Hand").position, At(0, 1, -1))
    Test:WaitSeconds(0.4)
    Test:Near(Playing("Ring_Hips").position, At(2, 1, 0))
    Test:Near(Playing("Bolt_Hand").position, At(0, 3.83, -3.83), 0.01)
    Test:WaitSeconds(0.7)
    Test:Equal({Playing("Ring_Hips"), Playing("Bolt_Hand")}, {})
end)
