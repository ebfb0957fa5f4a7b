#include "tools/actors/ReloadActionConfig.h"

#include "host/lua/LuaContex.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(ReloadActionConfig, Component);

void ReloadActionConfig::Describe(Fields<ReloadActionConfig>& fields) {
    fields.Add("timeScale", &ReloadActionConfig::timeScale);
    fields.Add("actionID", &ReloadActionConfig::actionID);
    fields.Method("Reload", &ReloadActionConfig::Reload);
    fields.Method("PlayAction", &ReloadActionConfig::PlayAction);
}

void ReloadActionConfig::Reload() {
    LuaContex& context = Require(LuaContex::Current());
    context.DoString("SkillSystem:ClearAllAction();");
    context.DoFile("Config/ActionConfig.lua");
}

void ReloadActionConfig::PlayAction() {
    Require(LuaContex::Current()).DoString(fmt::format("SkillSystem:OnClickAct1({});", actionID));
}

void ReloadActionConfig::OnFrame() {
    Clock::SetTimeScale(timeScale);
}

} // namespace Vesk
