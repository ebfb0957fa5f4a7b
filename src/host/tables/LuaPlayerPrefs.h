#pragma once

#include "host/binding/LuaModule.h"

namespace Vesk {

// The "PlayerPrefs" table: short texts that last between runs. They are stored URL-escaped.
class LuaPlayerPrefs {
public:
    static void Bind(LuaBinding<LuaPlayerPrefs>& bind);
    static void RefLua() { _table.Build<LuaPlayerPrefs>(); }

private:
    inline static LuaModule _table;
};

} // namespace Vesk
