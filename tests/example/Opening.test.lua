-- needs: example
local Opening = Import("World/Opening")

Test:Case("a key skips the opening flight, and gives the game back", function()
    Import("Support/Play").EnterVillage(true)
    Test:Wait(5)
    Test:Equal({Opening.IsPlaying(), Import("World/Hero").CanAct()}, {true, false})
    Test:Press("Space")
    Test:Equal({Opening.IsPlaying(), Import("World/Hero").CanAct()}, {false, true})
    Test:Equal({Game:GetMainCamera().enabled, UIManager:GetUICamera().enabled}, {true, true})
end)
