#pragma once

#include "host/binding/LuaBinding.h"

namespace Vesk {

enum class OnUnbind { Release, Keep };

// Declares a method that replaces the script's function in that slot; any other value empties it.
// A function that is kept goes only with the widget itself.
template <typename Widget>
void BindCallbackSetter(LuaBinding<Widget>& bind, std::string_view name, LuaCallback Widget::*slot,
                        OnUnbind onUnbind = OnUnbind::Release) {
    bind.Method(name,
                [slot](Widget& self, LuaCallback function) { self.*slot = std::move(function); });
    if (onUnbind == OnUnbind::Release) {
        bind.ReleaseOnUnbind(slot);
    }
}

} // namespace Vesk
