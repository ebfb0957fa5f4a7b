-- A carousel of portraits, in which the enemies are grey.

local MenuBar = Import("Hud/MenuBar")
local Panels = Import("Core/Panels")

local kFriendCount = 5
local kPages = {
    {portrait = "Hero", title = "Yourself"},
    {portrait = "Elder", title = "Elder Rowan"},
    {portrait = "Merchant", title = "Tilda"},
    {portrait = "Knight", title = "Sir Aldous"},
    {portrait = "Villager", title = "Pip"},
    {portrait = "Monster", title = "A goblin"},
    {portrait = "Boss", title = "The goblin chief"},
}

local function Fill(panel)
    local window = panel.Window
    local carousel = Game:Find("AlbumCarousel") -- it is no widget, so the panel does not know it

    -- The grey stays with the cards while the pictures move on, so it is set after each move.
    local function Refresh()
        carousel:SetGrayIndex(kFriendCount)
        window.Name.text = kPages[carousel:GetSelectedIndex()].title
    end

    for _, page in ipairs(kPages) do
        carousel:LoadTexture({"Art/Portraits/" .. page.portrait})
    end
    carousel:InitList()
    Refresh()

    window.Back.onClick = function()
        carousel:MoveBackward()
        Refresh()
    end
    window.Next.onClick = function()
        carousel:MoveForward()
        Refresh()
    end
end

Panels.AddWindow("Album", {opened = Fill})

MenuBar.Add("Album", "IconHeart", "Friends and foes.")
