#include "host/helpers/QuietCall.h"

namespace Vesk::QuietCall {

bool PushMethod(ILuaState& lua, std::string_view name) {
    try {
        lua.GetField(-1, name);
    } catch (const LuaError& error) {
        Game::LogWarn("{}", error.what());
        return false;
    }
    if (lua.IsNil(-1)) {
        Game::LogWarn("attempt to call a nil value ('{}')", name);
        return false;
    }
    lua.Insert(-2);
    return true;
}

void Finish(ILuaState& lua, const LuaStackGuard& guard) {
    if (lua.PCall(lua.GetTop() - guard.Top() - 1, 0) != ThreadStatus::Ok) {
        Game::LogWarn("{}", lua.ErrorText(-1));
    }
}

} // namespace Vesk::QuietCall
