/*
 * Registers the script table under the name Game by passing one binder through the function of
 * each topic in turn.
 */
#include "gameapi/GameTable.h"

#include "host/binding/LuaBinding.h"

namespace Vesk {

VESK_LUA_MODULE(GameTable);

void GameTable::Bind(LuaBinding<GameTable>& bind) {
    bind.LuaName("Game");
    BindHost(bind);
    BindDevice(bind);
    BindCameras(bind);
    BindObjects(bind);
    BindEffects(bind);
    BindFlights(bind);
    BindActors(bind);
    BindHeadPanels(bind);
    BindScenes(bind);
    BindEntities(bind);
}

} // namespace Vesk
