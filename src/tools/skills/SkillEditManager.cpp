#include "tools/skills/SkillEditManager.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Log.h"
#include "tools/skills/SkillAction.h"

namespace Vesk {

VESK_LUA_MODULE(SkillEditManager);

void SkillEditManager::Bind(LuaBinding<SkillEditManager>& bind) {
    bind.LuaName("SkillEditManager");
    bind.Method("TestFunc", [] { Log::Warning("#######!!!!!!!!! SkillEditManager.TestFunc"); });
    bind.Method("CreateActionI", &CreateAction);
    bind.Method("ExportActionJson", &ExportActionJson);
}

SkillAction* SkillEditManager::Action() {
    return _action.Get();
}

SkillAction& SkillEditManager::CreateAction(int id) {
    Log::Info("测试创建一个新的技能");
    _action = &LuaBase::Create<SkillAction>(id);
    return *_action;
}

void SkillEditManager::ExportActionJson() {
    if (_action) {
        _action->ExportActionJson();
    }
}

} // namespace Vesk
