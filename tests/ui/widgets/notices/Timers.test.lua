local Ui = dofile("Support/Ui.lua")

local function Label(name, widget, text)
    return ('{"name": "%s", "components": {"UILabel": {"text": "%s"}, "%s": {}}}')
        :format(name, text or "", widget or "VUILabel")
end

local function Timer(widget, ...)
    return Ui.Load(table.concat({Label("Timer", widget, "idle"), ...}, ","))
end

-- A panel with a clock of three labels, and a function that reads them.
local function ThreeLabels(widget, prefix)
    Ui.Load("")
    local panel = Timer(widget, Label(prefix .. 1), Label(prefix .. 2), Label(prefix .. 3))
    return panel.Timer, function()
        return ("%s %s %s"):format(panel[prefix .. 1].text, panel[prefix .. 2].text,
                                   panel[prefix .. 3].text)
    end
end

local function Pass(seconds)
    Test:SkipTime(seconds - 0.02)
    Test:Wait()
end

Test:Case("a countdown's formats", function()
    local timer = Timer("VUICountDownLbl").Timer
    for _, case in ipairs({
        {0, 3725.4, "01:02:05"}, {0, 125.9, "02:05"}, {0, 90061.5, "1天01:01:01"}, {0, 0.5, "00:00"},
        {9, 60.5, "01:00"}, {1, 45.5, "45s"}, {1, 3599.5, "59m"}, {1, 3600.5, "1h"},
        {1, 86400.5, "1d"}, {2, 299.5, "[ff0000]00:04:59"}, {2, 300.5, "00:05:00"},
        {3, 75.3, "16"}, {4, 31.5, "[67f560]00:31"}, {4, 3600.5, "01:00:00"}, {5, 125.5, "125"},
        {6, 65.52, "5.50"}, {6, math.huge, "0.00"},
    }) do
        timer:SetShowType(case[1])
        timer:StartCountDown(case[2])
        Test:Wait()
        Test:Equal(timer.text, case[3])
    end
end)

Test:Case("a stop freezes a countdown's text but not its end", function()
    local panel = Timer("VUICountDownLbl", ([[{"name": "bigTime", "active": false,
        "components": {"VUIWidget": {}}, "children": [%s]}]]):format(Label("time")))
    local timer, done, calls = panel.Timer, Test:Recorder()
    timer:SetShowType(4)
    timer:StartCountDown(35.5, done)
    Test:Wait()
    timer:StopCountDown()
    Pass(10)
    Test:Equal({timer.text, panel.bigTime.visible}, {"[67f560]00:35", false})
    timer:ContinuepCountDown()
    Test:Wait()
    Test:Equal({panel.bigTime.visible, panel.bigTime.time.text}, {true, "25"})
    Pass(30)
    Test:Wait(3)
    Test:Equal({timer.text, #calls}, {"[67f560]00:25", 1})

    timer:StartCountDown(-5, function() UIManager:HideUI(panel, true) end)
    Test:Wait(4)
    Test:Equal(Test:Inspect(timer), nil)
end)

Test:Case("a tooltip's row starts its countdown", function()
    local layout = UIManager:CreateLayout("Note")
    local label = layout:AddLayer():AddRow():AppendCountdownLabel("90.5")
    Test:Wait(2)
    Test:Equal(label.text, "01:30")
    UIManager:DestroyLayout(layout)
end)

Test:Case("VUITimeDown runs on the frame clock, and ends with its template's text", function()
    local timer, ended, calls = Timer("VUITimeDown").Timer, Test:Recorder()
    timer:OnEnding(ended)
    timer:SetDurationTime(90061500)
    for _, step in ipairs({{0.02, "1天01:01:01"}, {3656, "1天00:05"}, {6, "23:59:59"},
                           {86274, "02:05"}, {126, "idle"}, {5, "idle"}}) do
        Pass(step[1])
        Test:Equal(timer.text, step[2])
    end
    timer:SetStartTime(Test:Time() * 1000 - 59500)
    Pass(1)
    Test:Equal({timer.text, #calls}, {"01:00", 1})
end)

Test:Case("the labels on game time", function()
    local timer, done, calls = Timer("VUITimeLabel").Timer, Test:Recorder()
    timer:SetCountDownTime(90000000)
    Test:Wait()
    Test:Equal(timer.text, "25:00:00")
    timer:SetSecond(2500, done)
    Test:Wait()
    Test:Equal(timer.text, "3")
    Test:WaitSeconds(3)
    Test:Equal({timer.text, #calls}, {"0", 1})
    timer:SetCountDownTime(65000)
    Test:Wait()
    Test:Equal(timer.text, "01:05")

    local panel = Timer("VUIDayBookNew",
        '{"name": "BlessValueBar", "components": {"UISlider": {}, "VUIProgressBar4": {}}}')
    panel.Timer:StartCountDown(5400, 7200)
    Test:Wait()
    Test:Equal(panel.Timer.text, "1时29分59秒")
    Test:Near(panel.BlessValueBar.value, 0.75, 0.001)
    panel.Timer:StartCountDown(0.1, 0, done)
    Test:Wait(10)
    Test:Equal({panel.Timer.text, #calls}, {"0分0秒", 2})
end)

Test:Case("a long frame stops a countdown at zero", function()
    local timer, onMinute, calls = Timer("VUIAloneTime").Timer, Test:Recorder()
    timer:SetTimeNum(60500, "h", "m", "s", onMinute)
    Test:WaitSeconds(1)
    Pass(100)
    Test:Wait(3)
    Test:Equal({Test:Field(timer, "UILabel", "text"), calls}, {"0s", {{0, 1, 0}, {0, 0, 0}}})

    local keeping, Read = ThreeLabels("VUIDateTimeKeep", "time")
    keeping:SetDateTimeNum(3661000, onMinute)
    Test:Wait()
    Test:Equal(Read(), "01 01 01")
    Pass(4000)
    Test:Wait(3)
    Test:Equal({Read(), #calls}, {"00 00 00", 3})
end)

-- Each clock is told of a whole minute once, in the frame that first shows it, and a ticking clock
-- started again restarts rather than ticking twice.
Test:Case("minute calls come once, and a second start restarts a tick", function()
    local function Minutes(widget, milliseconds, seconds)
        local clock = widget == "VUIAloneTime" and Timer(widget).Timer
            or ThreeLabels(widget, "label")
        local onMinute, calls = Test:Recorder()
        if widget == "VUIAloneTime" then
            clock:SetTimeNum(milliseconds, "h", "m", "s", onMinute)
        else
            clock:SetTimeNum(milliseconds, onMinute)
        end
        Test:WaitSeconds(seconds)
        return calls
    end
    local function Sit(starts, seconds)
        local sit, Read = ThreeLabels("VUITimeOnSit", "LabelSit")
        local record, calls = Test:Recorder()
        OnSitAction = record
        for _ = 1, starts do
            sit:StartTime()
        end
        sit:SetTimeNum(1, 59, 59)
        Test:WaitSeconds(seconds)
        return {Read(), #calls}
    end
    local function Enth(starts, seconds)
        local timer = Timer("VUIEnthTime").Timer
        local record, calls = Test:Recorder()
        timer:GetEventDelay(record)
        timer:GetEventSixty(function() record("sixty") end)
        for _ = 1, starts do
            timer:StarTime(10, 1, 5)
        end
        Test:WaitSeconds(seconds)
        return calls
    end
    for _, case in ipairs({
        {"counting down, one call for the second of the minute, not one a frame",
         Minutes("VUIAloneTime", 60500, 2), {{0, 1, 0}}},
        {"counting down across three minutes", Minutes("VUIAloneTime", 180500, 125),
         {{0, 3, 0}, {0, 2, 0}, {0, 1, 0}}},
        {"counting up, one call for the second of the hour", Minutes("VUITimeKeeping", 3598500, 2),
         {{1, 0, 0}}},
        {"counting up across two minutes", Minutes("VUITimeKeeping", 59500, 62), {{0, 1, 0}, {0, 2, 0}}},
        {"a sitting clock started once", Sit(1, 15.5), {"02 00 14", 1}},
        {"a sitting clock started twice keeps its rate", Sit(2, 15.5), {"02 00 14", 1}},
        {"a tick started twice gives one delay call", Enth(2, 58), {{15}}},
        {"a tick started twice calls every 60 ticks, not 30", Enth(2, 60), {{15}, {"sixty"}}},
    }) do
        Test:Equal(case[2], case[3], case[1])
    end
end)

local function Shop(day, hour, minute, marker)
    local panel = Ui.Load(table.concat({Label("D", nil, day), Label("H", nil, hour),
        Label("M", nil, minute), ([[{"name": "Shop", "components": {"SShopTiming":
            {%s"pLabDay": "../D", "pLabHour": "../H", "pLabMin": "../M"}}}]]):format(marker or "")},
        ","))
    return panel, function()
        return ("%s %s %s"):format(panel.D.text, panel.H.text, panel.M.text)
    end
end

Test:Case("a shop's time loses the minute after the last, and waits out a longer gap", function()
    local hour = 1700000000 // 3600 * 3600
    Test:SetWallClock(hour + 59 * 60, 0)
    local panel, Read = Shop(1, 0, 0, '"pObj": ".", ')
    for _, step in ipairs({
        {30, "1 0 0"}, {31, "0 23 59", "across the full hour"},
        {180, "0 23 59", "three minutes at once"}, {57 * 60, "0 23 59"},
        {60, "0 23 58", "the minute after the last again"},
    }) do
        Pass(step[1])
        Test:Equal(Read(), step[2], step[3])
    end
    panel.Shop:SetMin(0)
    Test:Wait()
    Test:Equal(Read(), "0 23 57", "a named minute")

    Test:SetWallClock(hour + 60, 0)
    panel, Read = Shop(0, 0, 10)
    Test:Equal(Read(), "0 0 9", "without the marker it counts from the full hour")
    panel.Shop:SetMin(58)
    Test:Wait()
    Test:Equal(Read(), "0 0 9")
    panel.Shop:SetMin(0.5)
    Test:Wait(2)
    Test:Equal(Read(), "0 0 8", "a minute with a fraction reads 0")
    panel.M.text = "x"
    panel.Shop:SetMin(0)
    Test:Wait()
    Test:Equal(Read(), "0 0 x")
end)

Test:Case("a timer's function may destroy the timer", function()
    for class, Start in pairs({
        VUITimeDown = function(timer, done) timer:OnEnding(done); timer:SetDurationTime(10) end,
        VUITimeLabel = function(timer, done) timer:SetSecond(10, done) end,
        VUIDayBookNew = function(timer, done) timer:StartCountDown(0.01, 1, done) end,
        VUIAloneTime = function(timer, done) timer:SetTimeNum(10, "h", "m", "s", done) end,
        VUIDateTimeKeep = function(timer, done) timer:SetDateTimeNum(10, done) end,
        VUIEnthTime = function(timer, done) timer:GetEventDelay(done); timer:StarTime(1, 1, 0) end,
        VUICDSprite = function(timer, done) timer:SetCompleteFunc(done); timer:CoolDown(0.01) end,
    }) do
        local part = (class == "VUIEnthTime" or class == "VUICDSprite") and "UISprite" or "UILabel"
        local timer = Ui.Load(('{"name": "Timer", "components": {"%s": {}, "%s": {}}}'):format(part, class)).Timer
        Start(timer, function() Test:Destroy(timer) end)
        Test:Wait(4)
        Test:Equal(Test:Inspect("Timer"), nil, class)
    end
end)

Test:Case("a cooldown completes once, and runs again after a pause", function()
    local mask = Ui.Load([[{"name": "Mask",
        "components": {"UISprite": {"type": "Filled"}, "VUICDSprite": {}}}]]).Mask
    local done, calls = Test:Recorder()
    mask:CoolDown(10)
    mask:Pause(0.3)
    Pass(1)
    Test:Near(mask.fillAmount, 0.3)

    mask:SetCompleteFunc(done)
    mask:RunCoolDown(10, 4, true)
    Pass(1)
    Test:Near({mask.fillAmount, mask:GetLeftTime(), mask:GetCDTime()}, {0.7, 4, 10}, 0.005)
    mask:finishCD(0)
    Test:Wait()
    Test:Equal({mask.fillAmount, #calls}, {1, 1})
    mask:RunCoolDown(0, 1, false)
    Pass(2)
    Test:Equal({mask.fillAmount, #calls}, {0, 1})

    mask = Ui.Load([[{"name": "Mask",
        "components": {"UISprite": {"type": "Filled"}, "VUICDSprite": {"IsRevertShow": true}}}]]).Mask
    mask:CoolDown(10)
    Pass(2)
    Test:Near(mask.fillAmount, 0.2, 0.005, "the share that is used")
end)

Test:Case("a calendar's months, marks and refusals", function()
    local function Cells(group, name, components, missing)
        local cells = {}
        for n = 1, 42 do
            if n ~= missing then
                table.insert(cells, ('{"name": "%s%d", "components": {%s}}'):format(name, n, components))
            end
        end
        return ('{"name": "%s", "components": {"VUIWidget": {}}, "children": [%s]}')
            :format(group, table.concat(cells, ","))
    end
    local sprite = '"UISprite": {}, "VUISprite": {}'
    local panel = Ui.Load(table.concat({[[{"name": "Month", "components": {"VUICalendar": {}},
        "children": [{"name": "MonthSprite", "components": {"UISprite": {}, "VUISprite": {}}}]}]],
        Cells("slot", "slot", sprite), Cells("datesprite", "sprite", sprite),
        Cells("num", "num", '"UILabel": {}, "VUILabel": {}', 20)}, ","))
    local month, day, dim = panel.Month, "[fcdcaf]", "[a67a3d]"
    for _, case in ipairs({
        -- Cell 20 has no label: the days after it move one cell on, and the month's last day
        -- gives its cell to the next month.
        {{2024, 2, 4}, {[4] = dim .. 31, [13] = dim .. 9, [19] = day .. 15, [21] = day .. 16,
                        [33] = day .. 28, [34] = dim .. 1, [35] = dim .. 2}},
        {{2100, 2, 1}, {[29] = day .. 27, [30] = dim .. 1}},
        {{2000, 3, 3}, {[3] = dim .. 29, [13] = day .. 10, [21] = day .. 17, [34] = day .. 30,
                        [35] = dim .. 1, [42] = dim .. 8}},
        -- A weekday far outside the week puts days before or after the grid, which paints only
        -- its own cells.
        {{2024, 2, -3}, {[1] = dim .. 4, [7] = day .. 10, [21] = day .. 23, [26] = day .. 28,
                         [27] = dim .. 1, [42] = dim .. 16}},
        {{2024, 2, 45}, {[1] = dim .. -13, [15] = dim .. 1, [42] = dim .. 28}},
        {{2024, 2, 2147483647}, {[42] = dim .. -2147483574}},
        {{2024, 2, -2147483648}, {[1] = dim .. 2147483620}},
        {{2023, 1, 0}, {[1] = dim .. 25, [7] = dim .. 31, [8] = dim .. 1}},
    }) do
        month:SetDays(table.unpack(case[1]))
        month:SetOnTranform(1, 10)
        for cell, text in pairs(case[2]) do
            Test:Equal(panel.num["num" .. cell].text, text)
        end
    end

    month:SetDays(2023, 13, 2)
    Test:ExpectWarning("no month 13")
    Test:Equal(month.MonthSprite.img, "1")
    month:SetStarState(2.9)
    month:SetStarState(1e30)
    month:SetDateSprite("3,5", "4,x,6")
    Test:ExpectWarning("not a day")
    month:SetNowSprite(5, 1)
    local overlays = panel.datesprite
    Test:Equal({panel.slot.slot9.img, overlays.sprite10.img, overlays.sprite11.img,
                overlays.sprite12.img, overlays.sprite13.img},
               {"tsd_17_fl", "tyd_14_fl", "tyd_19_fl", "tyd_15_fl", "111"})
end)
