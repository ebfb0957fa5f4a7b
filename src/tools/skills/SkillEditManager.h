#pragma once

#include "host/binding/LuaModule.h"
#include "platform/base/Ref.h"

namespace Vesk {

class SkillAction;

// The "SkillEditManager" table, through which the editor's scripts make an action record.
class SkillEditManager {
public:
    static void Bind(LuaBinding<SkillEditManager>& bind);
    static void RefLua() { _table.Build<SkillEditManager>(); }

    // The record made last, if any.
    static SkillAction* Action();

private:
    static SkillAction& CreateAction(int id);
    static void ExportActionJson();

    inline static LuaModule _table;
    inline static Ref<SkillAction> _action;
};

} // namespace Vesk
