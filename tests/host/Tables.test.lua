Test:Case("preferences are stored escaped and read back whole", function()
    PlayerPrefs:SetString("motto", "a b&村*(~)")
    Test:Equal(Test:Preference("motto"), "a+b%26%e6%9d%91*(~)")
    Test:Equal(PlayerPrefs:GetString("motto"), "a b&村*(~)")
    PlayerPrefs:DeleteKey("motto")
    Test:Equal(select("#", PlayerPrefs:GetString("motto")), 0)
end)

Test:Case("a preference too long to read back is refused, and the one before kept", function()
    local longest = ("x"):rep(131071)
    PlayerPrefs:SetString("note", longest)
    Test:Equal(PlayerPrefs:GetString("note"), longest)
    PlayerPrefs:SetString("note", longest .. "x")
    Test:ExpectWarning('too long to be read back, the limit is 131071; "note" keeps what it held')
    Test:Equal(PlayerPrefs:GetString("note"), longest)
end)

Test:Case("a preference costs the same however many are stored", function()
    local value = ("v"):rep(100)
    local stored = 0
    local function SecondsToStore(count)
        local begun = os.clock()
        for _ = 1, count do
            stored = stored + 1
            PlayerPrefs:SetString("key " .. stored, value)
        end
        return os.clock() - begun
    end
    SecondsToStore(250)
    local early = SecondsToStore(250)
    SecondsToStore(2500)
    local late = SecondsToStore(250)
    Test:Equal(PlayerPrefs:GetString("key 3250"), value)
    -- Keys that cost in proportion to the store would take about eight times as long.
    assert(late < 3 * early, string.format("%.3f s for 250 keys after 3,000, %.3f s after 250", late, early))
end)

Test:Case("digests and bone names", function()
    Test:Equal(Util:MD5String("abc"), "900150983cd24fb0d6963f7d28e17f72")
    Test:Equal({Util:GetBoneName("Effect_Bip01_Head")}, {"Head"})
    Test:Equal({Util:GetBoneName("Head"), Util:GetBoneName("Head_")}, {})
end)

Test:Case("a deferred call runs once at the end of the frame and is released", function()
    local references = _GetRegistryCount()
    local deferred, calls = Test:Recorder()
    Util:AsyncCall(deferred)
    Util:AsyncCall(42)
    Test:Equal(#calls, 0)
    Test:Wait(2)
    Test:Equal(#calls, 1)
    Test:ExpectWarning("attempt to call a number value")
    Test:Equal(_GetRegistryCount(), references)
end)

Test:Case("files are copied out of the package, and from nowhere else", function()
    Test:Write("Resources/news.txt", "rain")
    local target = Game:GetPersistentDataPath() .. "/news.txt"
    Util:CopyAppRes2SDCard("Resources/news.txt", target)
    Test:Equal(io.lines(target)(), "rain")
    Util:CopyAppRes2SDCard("../../../../etc/passwd", target)
    Test:ExpectInfo("CopyAppRes2SDCard failed not found res at path ../")
    Util:CopyAppRes2SDCard("Resources/news.txt", target .. "/below")
    Test:ExpectWarning("CopyAppRes2SDCard failed dst post can't access ")
end)

Test:Case("a forced collection shows in the heap figures", function()
    local garbage = ("x"):rep(4000000)
    local before = Util:GCGetTotalMemory(false)
    garbage = nil
    assert(Util:GCGetTotalMemory(true) < before - 3000000)
    Test:Equal(Util:GCCollectionCount(0), 1)
    assert(Util:GetSystemInfoString():find("\nsystemMemorySize：%d+MB\n"))
end)
