#pragma once

#include "host/Game.h"

// Calls into the scripts by LuaCall, but whose failure goes to Game::LogWarn, and so is heard only
// while the scripts have switched their warnings on. They do nothing for an empty reference.
namespace Vesk::QuietCall {

void Warn(std::string_view message);

template <typename... Args>
void Function(const LuaRef& function, const Args&... args) {
    LuaCall::Function(function).ReportTo(Warn).Run(args...);
}

// self:name(...)
template <typename... Args>
void Method(const LuaRef& self, std::string_view name, const Args&... args) {
    LuaCall::Method(self, name).ReportTo(Warn).Run(args...);
}

} // namespace Vesk::QuietCall
