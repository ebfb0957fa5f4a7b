#pragma once

#include "host/Game.h"

// Calls into the scripts like LuaCall's, but whose failure goes to Game::LogWarn, and so is heard
// only while the scripts have switched their warnings on. They do nothing for an empty reference.
namespace Vesk::QuietCall {

// Turns the table on top into its function and itself. False, after the warning, when it has none.
bool PushMethod(ILuaState& lua, std::string_view name);
// Calls the function that lies just above the guarded stack, with all that is above it.
void Finish(ILuaState& lua, const LuaStackGuard& guard);

template <typename... Args>
void Function(const LuaRef& function, const Args&... args) {
    if (!function) {
        return;
    }
    ILuaState& lua = Require(Game::LuaApi());
    const LuaStackGuard guard(lua);
    function.PushThis(lua);
    lua.Push(args...);
    Finish(lua, guard);
}

// self:name(...)
template <typename... Args>
void Method(const LuaRef& self, std::string_view name, const Args&... args) {
    if (!self) {
        return;
    }
    ILuaState& lua = Require(Game::LuaApi());
    const LuaStackGuard guard(lua);
    self.PushThis(lua);
    if (PushMethod(lua, name)) {
        lua.Push(args...);
        Finish(lua, guard);
    }
}

} // namespace Vesk::QuietCall
