-- needs: art

Test:Write("BuiltIn/Actor/Bard/Skeleton.json", [[{"template": "Actor/Villager/Skeleton",
    "components": {"EntityRes": {"soundClips": ["Art/Sounds/Coin"]}}}]])

Test:Case("a sound is the model's own, or else found by its path", function()
    Game:EnableLog(true)
    local bard, mute = ResManager:CreateActorI("Bard"), ResManager:CreateEmptyEntity()
    function bard:Update() end
    local children = bard.childCount
    bard:PlaySoundI("Audio/Coin")
    bard:PlaySoundI("Art/Sounds/Hit")
    Test:Equal(bard.childCount, children + 2)

    bard:PlaySoundI("Coin")
    Test:ExpectWarning("Actor Bard play sound Coin failed ***")
    mute:PlaySoundI("Audio/Coin")
    Test:ExpectWarning("play sound Audio/Coin failed ~~~")
end)
