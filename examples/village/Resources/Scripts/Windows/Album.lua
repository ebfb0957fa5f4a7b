-- A carousel of portraits, in which the enemies are grey.

local MenuBar = Import("Hud/MenuBar")
local Panels = Import("Core/Panels")

local kWidth, kHeight = 660, 230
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

local function CreateCarousel()
    local carousel = ResManager:CreateObjectI("UI/Windows/AlbumCarousel")
    for _, page in ipairs(kPages) do
        carousel:LoadTexture({"Art/Portraits/" .. page.portrait})
    end
    carousel:InitList()
    return carousel
end

-- Through a viewer the cards become a picture of this window, so other windows can cover them.
local function ShowIn(viewer, carousel)
    viewer:SetSize(kWidth, kHeight)
    viewer:SetRTSize(2 * kWidth, 2 * kHeight)
    viewer:SetShader("UI/Premultiplied")
    viewer:SetPreRender(false) -- a manual camera runs no image effects
    viewer:Flush()
    viewer:AddObject(carousel)
    local camera = viewer:GetCamera()
    camera:SetLocalPosition(0, 0, 4.4)
    UIManager:AddComponent(camera, "HighlightingEffect")
end

local function Fill(panel)
    local window = panel.Window
    local carousel = CreateCarousel()
    ShowIn(window.Viewer, carousel)

    -- The grey stays with the cards while the pictures move on, so it is set after each move.
    local function Refresh()
        carousel:SetGrayIndex(kFriendCount)
        window.Name.text = kPages[carousel:GetSelectedIndex()].title
    end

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
