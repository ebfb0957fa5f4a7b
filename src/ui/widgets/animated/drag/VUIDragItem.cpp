/*
 * Represents the icon that floats during a drag, linked to the slot it came from and holding an
 * optional script value. VUIDragSlot creates it and sets its container; the slot then moves it and
 * cleans it up for as long as that link lasts.
 */
#include "ui/widgets/animated/drag/VUIDragItem.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/widgets/sprites/UISprite.h"
#include "ui/framework/VUIManager.h"
#include "ui/widgets/animated/drag/VUIDragSlot.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIDragItem, VUIWidget);

void VUIDragItem::Describe(Fields<VUIDragItem>& fields) {
    fields.Method("Detach", &VUIDragItem::Detach);
}

void VUIDragItem::Bind(LuaBinding<VUIDragItem>& bind) {
    bind.Method("GetSlot", &VUIDragItem::Container);
    bind.Method("SetData", &VUIDragItem::Lua_SetData);
    bind.Method("GetData", &VUIDragItem::Lua_GetData);
    bind.ReleaseOnUnbind(&VUIDragItem::_luaData);
}

UISprite* VUIDragItem::Icon() const {
    return Owner().Get<UISprite>();
}

std::shared_ptr<UIAtlas> VUIDragItem::Atlas() const {
    const UISprite* icon = Icon();
    return icon != nullptr ? icon->Atlas() : nullptr;
}

VUIDragSlot* VUIDragItem::Container() const {
    return _container.Get();
}

void VUIDragItem::SetContainer(VUIDragSlot& slot) {
    _container = &slot;
}

// Clearing the container makes the slot's OwnsDragItem false, so the slot no longer moves the icon
// or destroys it along with itself. VUIDragSlot::DragCancel can still destroy it.
void VUIDragItem::Detach() {
    Owner().SetParent(Game::Instance() != nullptr ? VUIManager::GetRoot() : _rootDrag.Get());
    _container = nullptr;
}

void VUIDragItem::SetDragRoot(SceneObject& root) {
    _rootDrag = &root;
}

void VUIDragItem::Lua_SetData(ILuaState& lua) {
    // A missing argument or nil drops the stored value; false is kept as a value like any other.
    _luaData = lua.IsNoneOrNil(kFirstArgument) ? LuaRef() : LuaRef(lua, kFirstArgument);
}

// Returns the number of results pushed for Lua: 0 if nothing is stored, otherwise 1.
int VUIDragItem::Lua_GetData(ILuaState& lua) const {
    if (!_luaData) {
        return 0;
    }
    _luaData.PushThis(lua);
    return 1;
}

} // namespace Vesk
