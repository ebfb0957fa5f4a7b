#pragma once

#include "host/binding/LuaModule.h"

namespace Vesk {

// The "Game" table: the scripts' door to whatever has no module table of its own. Its functions are
// thin, and each topic has a source file.
class GameTable {
public:
    static void Bind(LuaBinding<GameTable>& bind);

private:
    static void BindHost(LuaBinding<GameTable>& bind);
    static void BindDevice(LuaBinding<GameTable>& bind);
    static void BindObjects(LuaBinding<GameTable>& bind);
    static void BindScenes(LuaBinding<GameTable>& bind);
};

} // namespace Vesk
