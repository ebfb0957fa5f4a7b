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
    // Takes the place of that root while there is no host.
    static void SetDragRoot(SceneObject& root);

private:
    void Lua_SetData(ILuaState& lua);
    int Lua_GetData(ILuaState& lua) const;

    inline static Ref<SceneObject> _rootDrag;

    Ref<VUIDragSlot> _container;
    LuaRef _luaData;
};

} // namespace Vesk
