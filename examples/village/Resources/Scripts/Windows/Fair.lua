-- A window of things that move: a wheel, a ring, a sliding strip, a card and a chain of tweens.

local Events = Import("Core/Events")
local Items = Import("Data/Items")
local Panels = Import("Core/Panels")

local kPrizes = {Items.Gem, Items.Coin, Items.Potion, Items.Apple, Items.Axe, Items.Helmet, Items.Ring}
local kFolk = {"Villager", "Merchant", "Elder", "Knight", "Hero"}
local kFortunes = {"IconHeart", "IconStar", "IconTrophy", "IconKey"}
local kCoinRestRate, kCoinFlightRate = 10, 40
local kRingSlots = 7

local ring -- while the window is open

local function SetUpWheel(booth)
    local wheel = booth.Wheel
    wheel.onIndexShow = function(item, entry)
        wheel.viewRoot["Prize" .. item].Icon.img = kPrizes[entry].icon
    end
    wheel.onSelectChange = function(entry)
        booth.Sign.text = kPrizes[entry].name
    end
    wheel:InitPos(#kPrizes, "prefab", "Windows/Fair/Prize", "Prize")
    for item, entry in pairs(wheel:GetVisibleIndex()) do
        wheel.onIndexShow(item, entry)
    end
    wheel:adjustDepth()
end

-- The ring's arrow turns it clockwise, which brings the slot before the front one to the front:
-- the slots are numbered anticlockwise, so that the arrow counts up.
local function LuckyNumber(slot)
    return (kRingSlots + 1 - slot) % kRingSlots + 1
end

local function SetUpRing(booth)
    booth.Ring.onSelectChange = function(slot)
        booth.Sign.text = ("Lucky number %d"):format(LuckyNumber(slot))
    end
    booth.Ring.onSelectChange(1)
    ring = booth.Ring
end

-- The ring hides the two numbers farthest from the front, as if they were behind it; but it is
-- turned to face the screen, where there is nothing to hide them. It makes its tokens once it starts.
local function ShowAllNumbers()
    local tokens = Game:FindChild(ring, "Tokens")
    for index = 0, Game:GetChildCount(tokens) - 1 do
        local token = Game:FindChild(tokens, tostring(index))
        token.active = true
        Game:FindChild(token, "Number").text = tostring(LuckyNumber(index + 1))
    end
end

local function SetUpStrip(booth)
    local strip = booth.Strip
    for _, name in ipairs(kFolk) do
        local portrait = UIManager:AddChildI(strip.Grid, "prefab", "Windows/Fair/Portrait", name)
        portrait.Picture.texture = "Art/Portraits/" .. name
    end
    local function ShowName()
        booth.Sign.text = kFolk[strip:GetCurrentIndex()]
    end
    booth.Previous.onClick = function()
        strip:MoveRight()
        ShowName()
    end
    booth.Next.onClick = function()
        strip:MoveLeft()
        ShowName()
    end
    strip:SetCurrentIndex(3)
    ShowName()
end

local function SetUpCard(card)
    card:SetDirection()
    card.Back.onClick = function()
        card.Front.Icon.img = kFortunes[math.random(#kFortunes)]
        card:PlayReverse()
    end
    card.Front.onClick = function()
        card:PlayCardShuffle()
    end
end

-- Each animation starts the next: the coin flies, the chest shakes, a heart fades, the coin is back.
local function SetUpToss(booth)
    local coin = booth.Flight.Coin
    booth.Throw.onClick = function()
        booth.Throw.isEnabled = false
        coin.framerate = kCoinFlightRate
        booth.Flight:AddFinishedEvent(function()
            coin.visible = false
            booth.Chest:Shake(function() booth.Thanks:PlayAllTween() end)
        end)
        booth.Flight:PlayTween()
    end
    booth.Thanks:EndEvent(function()
        booth.Flight:ResetToBeginning()
        coin.visible, coin.framerate = true, kCoinRestRate
        booth.Throw.isEnabled = true
    end)
end

Panels.AddWindow("Fair", {
    opened = function(panel)
        local window = panel.Window
        SetUpWheel(window.Prizes)
        SetUpRing(window.Numbers)
        SetUpStrip(window.Folk)
        SetUpCard(window.Fortune.Card)
        SetUpToss(window.Toss)
    end,
    closed = function()
        ring = nil
    end,
})

Events.On("Frame", function()
    if ring then
        ShowAllNumbers()
    end
end)

Import("Hud/MenuBar").Add("Fair", "IconStar", "Games of luck for fun: wheels, cards and coins.")
