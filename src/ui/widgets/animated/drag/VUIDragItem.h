#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UIAtlas;
class UISprite;
class VUIDragSlot;

// An icon in flight, which can carry one value of the script's.
class VUIDragItem : public VUIWidget {
public:
    static void Describe(Fields<VUIDragItem>& fields);
    static void Bind(LuaBinding<VUIDragItem>& bind);

    // The toolkit sprite on its own object and that sprite's atlas, if there is one.
    UISprite* Icon() const;
    std::shared_ptr<UIAtlas> Atlas() const;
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
