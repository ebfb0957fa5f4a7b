-- The pop-up menu of the hero's card.

local Actions = Import("World/Actions")
local Bag = Import("Windows/Bag")
local Creatures = Import("World/Creatures")
local Events = Import("Core/Events")
local Items = Import("Data/Items")
local Outfit = Import("World/Outfit")

local HeroMenu = {}

local kWeapons = {Items.Axe, Items.Sword}
local kWield = "Wield  >"
-- Rows as tall as the least for a finger (Core/Hand): the text, and this much space around it.
local kFontSize = 18
local kRowSpace = 54
local kSideSpace = 8

local function Style(list)
    list:SetBkAtlas("Art/Atlas")
    list:SetBkSprite("Tooltip", "MenuHighlight")
    list:SetLbSize(kFontSize)
    list:SetPadding(kSideSpace, kRowSpace)
    return list
end

local function Wave()
    if not Actions.IsBusy(Creatures.hero) and Creatures.hero.health > 0 then
        Actions.Play(Creatures.hero, "wave")
    end
end

function HeroMenu.Open()
    local popup = UIManager:CreateRight()
    local actions = {}
    local function Add(list, text, action)
        list:AddItem(text)
        actions[text] = action
        if not action then
            list:SetDisableItem(text)
        end
    end

    local menu = Style(popup:AddRightList())
    Add(menu, "Wave", Wave)
    menu:AddItem(kWield)
    Add(menu, "Leave the party", nil)
    Add(menu, "Sign in", function() Events.Emit("Toggle", "SignIn") end)

    -- Only what he has: the weapon in his hand, and those in the bag, which swap with it.
    local weapons = Style(menu:AddSubList(kWield))
    for _, item in ipairs(kWeapons) do
        if Outfit.worn.weapon == item then
            Add(weapons, item.name, nil)
        elseif Bag.Has(item) then
            Add(weapons, item.name, function() Bag.PutOn(item) end)
        end
    end

    -- The menu has the keys until it goes, which ends any press on it.
    Events.Emit("Typing", true)
    menu.onPress = function() Events.Emit("Typing", false) end
    popup.onChange = function(text) actions[text]() end
    popup:OnTopLeftShow()
end

return HeroMenu
