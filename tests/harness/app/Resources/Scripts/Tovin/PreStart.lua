-- The least that the host expects of scripts. A test replaces whichever of these it is about.

tabDisplaySettings = {}

function prestart() end
function ResOnSetBundle() end
function Input:OnIdle() end
function Input:OnLeaveIdle() end
function EntityInit() end
function ActorIInit() end
function LuaUIPlaySound() end
function UIManager:OnSetUIRes() end
