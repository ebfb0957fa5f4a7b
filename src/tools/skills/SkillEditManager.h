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
    static void UnrefLua() { _table.Release(); }
    // Without a table it logs an error, and pushes nothing.
    static void PushThis(ILuaState& lua);

    // The record made last, if any.
    static SkillAction* Action();
    static void SetAction(SkillAction* action);
    // False for none.
    static bool ExportActionJson(const SkillAction* action);

private:
    static SkillAction& CreateAction(int id);

    inline static LuaModule _table;
    inline static Ref<SkillAction> _action;
};

} // namespace Vesk
