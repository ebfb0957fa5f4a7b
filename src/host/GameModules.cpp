#include "host/Game.h"

#include "gameapi/GameTable.h"
#include "host/LibCore.h"
#include "host/binding/LuaExport.h"
#include "host/tables/LuaPlayerPrefs.h"
#include "host/tables/Util.h"

// The one file in which the host reaches up: it starts, ticks and releases the layers above it.
namespace Vesk {

void Game::RefLua() {
    _table.Build<GameTable>(this);
}

void Game::InitLua() {
    ILuaState& lua = Require(LuaApi());
    RefLua();
    LuaObject::RegistClass<LuaObject>(lua);
    LuaObject::RegistClass<LuaExport>(lua);
    SetScriptPaths();
}

void Game::CreateModules() {
    Util::RefLua();
    LuaPlayerPrefs::RefLua();
}

void Game::ImportDisplayPresets() {}

void Game::UpdateManagers() {
    LibCore::Update(nTimeNow);
}

void Game::UpdateScene() {}

void Game::FinishInputFrame() {}

void Game::UpdatePools() {}

void Game::ReleaseModules() {
    Util::UnrefLua();
}

} // namespace Vesk
