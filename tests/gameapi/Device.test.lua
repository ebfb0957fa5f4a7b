-- needs: graphics

Test:Case("the frame rate is measured, and drawn only on request", function()
    local function LabelIsDrawn()
        for x = 1130, 1180 do
            for y = 580, 600, 4 do
                if Test:Pixel(x, y).r > 0.5 then
                    return true
                end
            end
        end
        return false
    end
    Test:WaitSeconds(0.6)
    Test:Near(Game:GetFps(), 50, 1)
    Game:ShowFps(true)
    Test:Wait(2)
    assert(LabelIsDrawn())
    Game:ShowFps(false)
    Test:Wait(2)
    assert(not LabelIsDrawn())
end)

Test:Case("a missing movie warns, and the script still hears the end", function()
    local finished, calls = Test:Recorder()
    Game:PlayMovie("Movies/Missing.mp4", 0, nil, finished)
    Test:ExpectWarning("Missing.mp4")
    Test:Wait()
    Test:Equal(#calls, 0)
    Test:Wait(2)
    Test:Equal(#calls, 1)
end)

Test:Case("resolution and quality follow the scripts, within what exists", function()
    Game:SetResolution(800, 600, false)
    Game:SetResolution()
    Test:Wait()
    Test:Equal({Game:GetResolution()}, {800, 600})
    Game:SetQualityLevel(99, true, true)
    Test:Equal(Game:GetQualityLevel(), 5)
end)
