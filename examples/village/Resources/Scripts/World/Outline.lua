-- Outlines an entity while the pointer rests on it.

local Outline = {}

function Outline.OnHover(entity, color)
    entity.highlightcolor = color
    entity.onMouseHover = function(_, isOver)
        if isOver then
            Game:DoHighLight(entity)
        else
            Game:CloseHighLight(entity)
        end
    end
end

return Outline
