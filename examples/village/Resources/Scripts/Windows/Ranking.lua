-- Ten thousand made-up adventurers, shown by a list that holds only a dozen rows.

local MenuBar = Import("Hud/MenuBar")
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

local function FillRow(_, row, index)
    row.Place.text = index + 1
    row.Badge.img = index < kPodium and "IconTrophy" or Cycle(kBadges, index)
    row.Name.text = Cycle(kNames, index) .. " " .. Cycle(kTitles, index)
    row.Score.text = (kCount - index) * 9 + 40000 // (index + 2)
end

Panels.AddWindow("Ranking", {
    opened = function(panel)
        local window = panel.Window
        window.Hint.text = ("%d adventurers. Drag the list to scroll it."):format(kCount)
        window.List.FillData = FillRow
        window.List:DataFlushI(kCount, kSpareRows)
    end,
})

MenuBar.Add("Ranking", "IconTrophy", "The richest in the land.", "R")
