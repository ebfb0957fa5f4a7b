-- Ten thousand made-up adventurers, shown by a list that holds only a dozen rows.

local MenuBar = Import("Hud/MenuBar")
local Outfit = Import("World/Outfit")
local Panels = Import("Core/Panels")

local kCount = 10000
local kSpareRows = 4
local kPodium = 3
local kNames = {"Brenna", "Osric", "Isolde", "Tam", "Wren", "Godric", "Maud", "Finn", "Elspeth"}
local kTitles = {"the Bold", "of the Mill", "Quickblade", "the Unwashed", "Longshanks", "the Lucky",
                 "Goblinbane"}
local kBadges = {"IconSword", "IconAxe", "IconShield", "IconScroll"}

local function Cycle(list, index)
    return list[index % #list + 1]
end

local function ScoreAt(index)
    return (kCount - index) * 9 + 40000 // (index + 2)
end

local function FillRow(_, row, index)
    row.Place.text = index + 1
    row.Badge.img = index < kPodium and "IconTrophy" or Cycle(kBadges, index)
    row.Name.text = Cycle(kNames, index) .. " " .. Cycle(kTitles, index)
    row.Score.text = ScoreAt(index)
end

-- The hero's place among them by his power, the score of the list: one behind all who have more.
local function HerosPlace()
    local power, low, high = Outfit.Power(), 0, kCount
    while low < high do -- the first index whose score is not above his; the scores fall
        local middle = (low + high) // 2
        if ScoreAt(middle) > power then
            low = middle + 1
        else
            high = middle
        end
    end
    return low + 1
end

Panels.AddWindow("Ranking", {
    opened = function(panel)
        local window = panel.Window
        window.Hint.text = ("You are number %d of %d. Drag the list to scroll it."):format(HerosPlace(), kCount + 1)
        window.List.FillData = FillRow
        window.List:DataFlushI(kCount, kSpareRows)
    end,
})

MenuBar.Add("Ranking", "IconTrophy", "The richest in the land.", "R")
