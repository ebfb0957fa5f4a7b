/*
 * Gives scene objects a method that calls the scripts' global BigMapReloadObstacle, without
 * arguments, so the scripts aren't told which obstacle asked.
 */
#include "world/obstacles/ScriptedObstacle.h"

#include "host/binding/LuaBinding.h"

namespace Vesk {

VESK_LUA_COMPONENT(ScriptedObstacle, LuaObject);

void ScriptedObstacle::Describe(Fields<ScriptedObstacle>& fields) {
    fields.Method("LuaReloadObstacle", &ScriptedObstacle::LuaReloadObstacle);
}

void ScriptedObstacle::LuaReloadObstacle() {
    LuaCall::Global("BigMapReloadObstacle").Run();
}

} // namespace Vesk
