-- needs: graphics
local Stage = dofile("Support/Stage.lua")

Test:Case("the draw calls of head panels do not grow with the crowd", function()
    Stage.Reset()
    local function DrawCallsWithMore(count)
        for i = 1, count do
            local _, panel = Stage.Doll(Stage.MONSTER, i % 20 - 10, i // 20)
            panel.name, panel.curHP, panel.maxHP, panel.bloodbarvisible = "Imp", i, 300, true
            Game:AddHeadSprite(panel, Stage.atlas, Stage.sprite, 2)
        end
        Test:Wait(2)
        return Test:DrawCalls()
    end
    local none = DrawCallsWithMore(0)
    Test:Equal({DrawCallsWithMore(1), DrawCallsWithMore(299)}, {none + 2, none + 2})
end)
