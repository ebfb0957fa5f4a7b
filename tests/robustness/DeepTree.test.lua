-- A chain of objects far deeper than any level, which a careless script could build. Every walk up or
-- down it must get by without recursion, and hanging one more object under it must not cost the
-- whole chain.

local kDepth = tonumber(os.getenv("VESK_DEEP_TREE") or 100000)

local chain = {}
local objectsBefore

local function Leaf()
    return chain[#chain]
end

Test:Case("a chain is built both ways of hanging", function()
    objectsBefore = Test:LiveObjects()
    chain[1] = ResManager:CreateEmptyObject("Link")
    chain[1]:SetLocalPosition(1, 0, 0)
    for i = 2, kDepth do
        local link = ResManager:CreateEmptyObject("Link")
        link:SetLocalPosition(1, 0, 0)
        -- One keeps the world pose, the other the local one.
        if i % 2 == 0 then
            link:SetParent(chain[i - 1])
            link:SetLocalPosition(1, 0, 0)
        else
            link.parent = chain[i - 1]
        end
        chain[i] = link
    end
    Test:Equal(chain[1].childCount, 1)
    Test:Equal(Leaf().childCount, 0)
    Test:Equal(Leaf().parent, chain[kDepth - 1])
    Test:Near(Leaf().position, {x = kDepth, y = 0, z = 0}, 1)
end)

Test:Case("moving the root moves the leaf", function()
    chain[1]:SetLocalPosition(1, 5, 0)
    Test:Near(Leaf().position, {x = kDepth, y = 5, z = 0}, 1)
    -- Hung keeping its world pose, an object lands where it was, however deep its new parent.
    local visitor = ResManager:CreateEmptyObject("Visitor")
    visitor:SetLocalPosition(3, 4, 5)
    visitor:SetParent(Leaf())
    Test:Near(visitor.position, {x = 3, y = 4, z = 5}, 0.1)
    Test:Equal(visitor.parent, Leaf())
    ResManager:DestroyObject(visitor)
end)

Test:Case("layers, activation, binding and paths reach the bottom", function()
    Game:SetLayer(chain[1], 3)
    Test:Equal(Leaf().layer, 3)
    -- Global searches see only what is active in the tree.
    Leaf().name = "Bottom"
    Test:Equal(Game:Find("Bottom"), Leaf())
    chain[1].active = false
    Test:Equal(Game:Find("Bottom"), nil)
    chain[1].active = true
    Test:Equal(Game:Find("Link/Bottom"), Leaf())
    Game:RefLuaRecurisve(chain[1])
    Test:Equal(Game:FindChild(chain[kDepth - 3], "Link/Link/Bottom"), Leaf())
    Test:Equal(Game:FindChild(chain[kDepth - 3], "Link/Link/Link"), nil)
    Test:Wait()
end)

Test:Case("destroying the root takes the whole chain", function()
    ResManager:DestroyObject(chain[1])
    Test:Wait()
    Test:Equal(Test:Inspect(Leaf()), nil)
    chain = {}
    collectgarbage()
    Test:Equal(Test:LiveObjects(), objectsBefore)
end)
