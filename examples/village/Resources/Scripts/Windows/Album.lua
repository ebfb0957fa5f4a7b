-- A carousel of portraits, in which the enemies are grey.

local MenuBar = Import("Hud/MenuBar")
local Panels = Import("Core/Panels")

local kWidth, kHeight = 660, 230
local kFriendCount = 5
local kLeftButton = 0 -- which a finger drives too
-- Beyond this, in the panel's units from the middle of the cards, a tap falls on a side card.
local kMiddleHalfWidth = 95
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

-- Where the pointer is across the screen, in the panel's units from the widget's middle.
local function AcrossFrom(widget)
    local x = Input:GetMousePos()
    local width = Game:GetResolution()
    return (x - width / 2) * Panels.Size() / width - widget.wordPos.x
end

-- A tap on a side card brings it to the middle, and so does a swipe that drags it there.
local function TakeTapsAndSwipes(cards, back, next)
    local fromX, fromY
    cards.onPress = function(isPressed)
        local x, y = Input:GetMousePos()
        if isPressed then
            fromX, fromY = x, y
            return
        end
        local isSwipe = fromX and not Input:IsTap(kLeftButton) and math.abs(x - fromX) > math.abs(y - fromY)
        if isSwipe then
            local move = x < fromX and next or back
            move()
        end
        fromX = nil
    end
    cards.onClick = function()
        local across = AcrossFrom(cards)
        if across < -kMiddleHalfWidth then
            back()
        elseif across > kMiddleHalfWidth then
            next()
        end
    end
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

    local function Back()
        carousel:MoveBackward()
        Refresh()
    end
    local function Next()
        carousel:MoveForward()
        Refresh()
    end

    window.Back.onClick = Back
    window.Next.onClick = Next
    TakeTapsAndSwipes(window.Cards, Back, Next)
end

Panels.AddWindow("Album", {opened = Fill})

MenuBar.Add("Album", "IconHeart", "Friends and foes.")
