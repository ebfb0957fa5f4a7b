-- The sign-in calendar: a gift for each day, and a better one on starred days.

local Events = Import("Core/Events")
local Items = Import("Data/Items")
local Panels = Import("Core/Panels")

local kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}
local kCells = 42
local kCellWidth, kCellHeight = 63, 50
local kStarEvery = 7
local kLargestUnit = 1 -- a countdown's show type

-- By "year-month", the set of days signed.
local signed = {}

local function AddCell(group, part, name, number)
    local cell = UIManager:AddChildI(group, "prefab", "Parts/" .. part, name .. number)
    cell.x = ((number - 1) % 7 - 3) * kCellWidth
    cell.y = -((number - 1) // 7) * kCellHeight
    return cell
end

-- The calendar looks for its cells when it is made, so it comes last.
local function BuildCalendar(window)
    for number, name in ipairs(kWeekdays) do
        AddCell(window.Weekdays, "Label", "day", number).text = "[b9b2cf]" .. name
    end
    for number = 1, kCells do
        AddCell(window.slot, "Frame", "slot", number).size = {width = 59, height = 46}
        AddCell(window.num, "Label", "num", number)
        AddCell(window.datesprite, "Image", "sprite", number).size = {width = 26, height = 26}
    end
    return UIManager:AddChildI(window, "prefab", "Parts/Calendar", "Calendar")
end

local function Midnight(year, month, day)
    return os.time({year = year, month = month, day = day, hour = 0})
end

local function Paint(window)
    local today, calendar = os.date("*t"), window.Calendar
    local month = os.date("%Y-%m")
    local days = signed[month] or {}
    local nextMonth = Midnight(today.year, today.month + 1, 1)
    signed[month] = days

    window.Title.text = os.date("%B %Y")
    calendar:SetDays(today.year, today.month, (today.wday - today.day) % 7)
    calendar:SetOnTranform(1, today.day)
    calendar:SetDateSprite("0", "0")
    for day = 1, os.date("*t", nextMonth - 1).day do
        if day % kStarEvery == 0 and day >= today.day then
            calendar:SetStarState(day)
        end
        if days[day] or day == today.day then
            calendar:SetNowSprite(day, days[day] and 0 or 1)
        end
    end

    local untilTomorrow = Midnight(today.year, today.month, today.day + 1) - os.time()
    window.NextGift:StartCountDown(untilTomorrow, function() Paint(window) end)
    window.MonthEnd:SetShowType(kLargestUnit)
    window.MonthEnd:StartCountDown(nextMonth - os.time())

    window.Sign:SetEnable(not days[today.day])
    window.Sign.onClick = function()
        days[today.day] = true
        Events.Emit("Looted", today.day % kStarEvery == 0 and Items.Gem or Items.Coin)
        Paint(window)
    end
end

Panels.AddWindow("SignIn", {opened = function(panel)
    BuildCalendar(panel.Window)
    Paint(panel.Window)
end})

Import("Hud/MenuBar").Add("SignIn", "IconCalendar", "A gift for every day.")
