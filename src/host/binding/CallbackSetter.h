#pragma once

#include "host/binding/LuaBinding.h"

namespace Vesk {

// Declares a method that replaces the script's function in that slot; any other value empties it.
template <typename Widget>
void BindCallbackSetter(LuaBinding<Widget>& bind, std::string_view name,
                        LuaCallback Widget::*slot) {
    bind.Method(name,
                [slot](Widget& self, LuaCallback function) { self.*slot = std::move(function); });
    bind.ReleaseOnUnbind(slot);
}

} // namespace Vesk
