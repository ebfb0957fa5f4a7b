/*
 * Gives scripts a table for making and exporting skill actions, and keeps one current action in
 * static state. CreateAction and SetAction replace that action, and the bound export works on
 * whichever is current.
 */
#include "tools/skills/SkillEditManager.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/base/Log.h"
#include "tools/skills/SkillAction.h"

namespace Vesk {

VESK_LUA_MODULE(SkillEditManager);

void SkillEditManager::Bind(LuaBinding<SkillEditManager>& bind) {
    bind.LuaName("SkillEditManager");
    bind.Method("TestFunc", [] { Log::Warning("#######!!!!!!!!! SkillEditManager.TestFunc"); });
    bind.Method("CreateActionI", &CreateAction);
    // Takes no argument from the script and passes no result back, so a script cannot tell from
    // the call that there was no action.
    bind.Method("ExportActionJson", [] { ExportActionJson(Action()); });
}

void SkillEditManager::PushThis(ILuaState& lua) {
    if (_table.IsBound()) {
        _table.PushThis(lua);
    } else {
        Game::LogWithTraceback(Log::Level::Error, "SkillEditManager has no table");
    }
}

SkillAction* SkillEditManager::Action() {
    return _action.Get();
}

void SkillEditManager::SetAction(SkillAction* action) {
    _action = action;
}

SkillAction& SkillEditManager::CreateAction(int id) {
    Log::Info("测试创建一个新的技能");
    // The new record takes the place of the current one, so a later export from a script refers to
    // it.
    _action = &LuaBase::Create<SkillAction>(id);
    return *_action;
}

bool SkillEditManager::ExportActionJson(const SkillAction* action) {
    if (action == nullptr) {
        return false;
    }
    action->ExportActionJson();
    return true;
}

} // namespace Vesk
