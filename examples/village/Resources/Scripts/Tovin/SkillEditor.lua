-- The start script of the level SkillEditor.

local kActionId = 102

function prestart()
    local action = SkillEditManager:CreateActionI(kActionId)
    action.name = "Whirl"
    print("Editing the action " .. action.name)
end

ReStartGame = prestart

function Input:OnIdle() end
function Input:OnLeaveIdle() end
