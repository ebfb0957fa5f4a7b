#pragma once

#include "host/Game.h"
#include "host/lua/ILuaState.h"
#include "platform/base/Error.h"

namespace Vesk::Benchmarks {

// Runs Lua code in the running game. Throws when it fails.
inline void RunScript(std::string_view code) {
    if (Require(Game::LuaApi()).L_DoString(code) != ThreadStatus::Ok) {
        throw Error("{} failed", code);
    }
}

} // namespace Vesk::Benchmarks
