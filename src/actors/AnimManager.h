#pragma once

#include "host/binding/LuaModule.h"

namespace Vesk {

// The "AnimManager" table: sets the parameters of an actor's animator, by name or by hash.
class AnimManager {
public:
    static void Bind(LuaBinding<AnimManager>& bind);
    static void RefLua() { _table.Build<AnimManager>(); }
    static void UnrefLua() { _table.Release(); }
    // Throws when there is no table.
    static void PushThis(ILuaState& lua);

private:
    inline static LuaModule _table;
};

} // namespace Vesk
