#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class VUIDragSlot;

// An icon in flight, which can carry one value of the script's.
class VUIDragItem : public VUIWidget {
public:
    static void Describe(Fields<VUIDragItem>& fields);
    static void Bind(LuaBinding<VUIDragItem>& bind);

    // The slot that it was taken from, if any.
    VUIDragSlot* Container() const;
    void SetContainer(VUIDragSlot& slot);
    // Leaves its slot, and hangs under the interface's root.
    void Detach();

private:
    void Lua_SetData(ILuaState& lua);
    int Lua_GetData(ILuaState& lua) const;

    Ref<VUIDragSlot> _container;
    LuaRef _luaData;
};

} // namespace Vesk
