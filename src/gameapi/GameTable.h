#pragma once

#include "host/binding/LuaModule.h"

#include <string_view>

namespace Vesk {

class Game;
class LuaGameCamera;

// The "Game" table: the scripts' door to whatever has no module table of its own. Its functions are
// thin, and each topic has a source file.
class GameTable {
public:
    static void Bind(LuaBinding<GameTable>& bind);

private:
    static void BindHost(LuaBinding<GameTable>& bind);
    static void BindDevice(LuaBinding<GameTable>& bind);
    static void BindCameras(LuaBinding<GameTable>& bind);
    static void BindObjects(LuaBinding<GameTable>& bind);
    static void BindEffects(LuaBinding<GameTable>& bind);
    static void BindFlights(LuaBinding<GameTable>& bind);
    static void BindActors(LuaBinding<GameTable>& bind);
    static void BindScenes(LuaBinding<GameTable>& bind);
    static void BindEntities(LuaBinding<GameTable>& bind);
    static void BindHeadPanels(LuaBinding<GameTable>& bind);

    static LuaGameCamera* Lua_InitMainCamera(Game& game, std::string_view path);
    static void Lua_AddExtraCamera(Game& game, std::string_view path);
    static void Lua_RemoveExtraCamera(Game& game, std::string_view name);
};

} // namespace Vesk
