-- needs: example
local Events = Import("Core/Events")
local Panels = Import("Core/Panels")
local Play = dofile("Support/Play.lua")

Play.EnterVillage()
Test:Wait(2)

local function Open(name)
    Events.Emit("Toggle", name)
    Test:WaitSeconds(0.8)
    return Panels.Get("Windows/" .. name).Window
end

local function Newest(log)
    local lines = Test:Inspect(log.View.Lines).children
    table.sort(lines)
    return log.View.Lines[lines[#lines]]
end

Test:Case("the chat takes typed lines, follows them, and stays where it is scrolled back", function()
    local Chat = Import("Hud/Chat")
    local box = Panels.Get("Hud/Chat").Box
    local log, typing = box.Log, Play.Record("Typing")
    for number = 1, 60 do
        Chat.Add("[img=IconGem,wide][url=\xff[ff00 " .. number)
    end
    Test:ClickOn(box.Field)
    Test:Type("hello :)")
    Test:Press("Return")
    Test:Wait()
    assert(Newest(log).text:find("hello"))
    Test:Equal({log.barValue, log.View.Lines.childCount, typing}, {1, 50, {{true}, {false}}})

    local x, y = Test:ToScreen(log)
    Test:Drag(x, y + 20, x, y - 20)
    local back = log.barValue
    Chat.Add("meanwhile")
    assert(back < 0.9 and log.barValue == back)
end)

Test:Case("a line gives its special picture, and its link opens a window", function()
    local log = Panels.Get("Hud/Chat").Box.Log
    local label, picture = log:Add("[img=special01,24,24,1,6,0]", true)
    Test:Equal({label.childCount, picture.width, select("#", log:Add("plain"))}, {1, 24, 1})

    log:ClearInfo()
    Import("Hud/Chat").Add("[url=Ranking]the ranking[/url]")
    Test:Wait()
    local x, y = Test:ToScreen(Newest(log))
    Test:Click(x + 20, y - 8)
    assert(Panels.Get("Windows/Ranking"))
    Panels.Close("Windows/Ranking")
end)

Test:Case("the ranking scrolls through its rows with the same dozen objects", function()
    local list = Open("Ranking").List
    local FillRow, last = list.FillData, 0
    function list:FillData(row, index)
        FillRow(self, row, index)
        last = row.Place.text
    end
    Test:MovePointer(Test:ToScreen(list.Rows))
    Test:Wheel(-5)
    Test:WaitSeconds(0.5)
    assert(tonumber(last) > 12)
    Test:ShiftView(list, 0, 46 * 10000)
    Test:Equal({last, list.Rows.childCount}, {"10000", 12})
    Panels.Close("Windows/Ranking")
end)

Test:Case("the settings follow their controls, and are there on the next opening", function()
    local Settings = Import("Windows/Settings")
    local window = Open("Settings")
    Test:ClickOn(window.Sounds)
    Test:ClickOn(window.Volume)
    Test:ClickOn(window.Effects)
    Test:Press("Down")
    Test:Press("Return")
    Test:Equal({Settings.sounds, Settings.effects}, {false, "Low"})
    Panels.Close("Windows/Settings")

    window = Open("Settings")
    Test:Near(window.Volume.value, 0.5, 0.01)
    Test:Equal({window.Sounds.checkValue, window.Effects.selected}, {false, "Low"})
    Panels.Close("Windows/Settings")
end)

Test:Case("the album turns both ways", function()
    local window = Open("Album")
    for _, step in ipairs({{"Back", "The goblin chief"}, {"Next", "Yourself"}, {"Next", "Elder Rowan"}}) do
        Test:ClickOn(window[step[1]])
        Test:WaitSeconds(0.4)
        Test:Equal(window.Name.text, step[2])
    end
    Panels.Close("Windows/Album")
end)

Test:Case("a picked villager's lines are typed in turn, until the hero walks off", function()
    Events.Emit("Picked", Play.Creature("Tilda"))
    Events.Emit("Picked", Play.Creature("Pip"))
    local box = Panels.Get("Hud/Dialogue").Box
    Test:Wait(2)
    Test:Equal({box.Name.text, box.Lines.Line2.active}, {"Pip", false})
    Test:WaitUntil(function() return box.Lines.Line3.active end, 4)
    Play.Teleport(0, -10)
    Test:Equal(Panels.Get("Hud/Dialogue"), nil)
end)

Test:Case("a picked villager's dialogue opens where it stays", function()
    Events.Emit("Picked", Play.Creature("Tilda"))
    local box = Panels.Get("Hud/Dialogue").Box
    local opened = {x = box.wordPos.x, y = box.wordPos.y}
    Test:Wait(3)
    Test:Near(opened, {x = box.wordPos.x, y = box.wordPos.y}, 0.5)
    Play.Teleport(0, -10)
end)

Test:Case("the dialogue says what a tap does: first the whole text, then close", function()
    Events.Emit("Picked", Play.Creature("Tilda"))
    local box = Panels.Get("Hud/Dialogue").Box
    Test:Wait()
    Test:Equal(box.Hint.text, "Tap to see it all")
    Test:ClickOn(box)
    Test:Equal({box.Hint.text, Panels.Get("Hud/Dialogue") ~= nil}, {"Tap to close", true})
    Test:ClickOn(box)
    Test:Equal(Panels.Get("Hud/Dialogue"), nil)
end)

Test:Case("the ranking tells the hero's place, behind all whose score is above his power", function()
    local window = Open("Ranking")
    local place = tonumber(window.Hint.text:match("^You are number (%d+) of"))
    local list, scores = window.List, {}
    local FillRow = list.FillData
    function list:FillData(row, index)
        FillRow(self, row, index)
        scores[tonumber(row.Place.text)] = tonumber(row.Score.text)
    end
    Test:ShiftView(list, 0, 46 * (place - 6))
    Test:Wait(2)
    local power = Import("World/Outfit").Power()
    assert(scores[place - 1] > power and scores[place] <= power, place)
    Panels.Close("Windows/Ranking")
end)
