#include "host/binding/LuaBase.h"

#include "host/binding/LuaBinding.h"

#include <map>

namespace Vesk {
namespace {

// By handle slot, so that they are destroyed in the same order in every run.
std::map<std::uint32_t, std::unique_ptr<LuaBase>>& Owned() {
    static auto* owned = new std::map<std::uint32_t, std::unique_ptr<LuaBase>>;
    return *owned;
}

} // namespace

VESK_LUA_CLASS(LuaBase, void);

void LuaBase::Bind(LuaBinding<LuaBase>& bind) {
    bind.Read("typeinfo", &LuaBase::FullTypeName);
    bind.RefuseWrite("typeinfo", "LuaBase set typeinfo failed ready only!");
}

LuaBase& LuaBase::Adopt(std::unique_ptr<LuaBase> object) {
    object->RefLua();
    const std::uint32_t slot = object->GetHandle().slot;
    return *(Owned()[slot] = std::move(object));
}

void LuaBase::Destroy() {
    if (!IsAlive()) {
        return;
    }
    // Taken out first: a subclass's UnrefLua may lead back here.
    if (auto entry = Owned().extract(GetHandle().slot)) {
        UnrefLua();
        Retire(std::move(entry.mapped()));
    }
}

void LuaBase::DestroyAll() {
    while (!Owned().empty()) {
        Owned().begin()->second->Destroy();
    }
}

void LuaBase::PushThis(ILuaState& lua) const {
    if (!IsBound()) {
        throw Error("LuaBase PushThis Failed object type {0}", FullTypeName());
    }
    _luaIndex.PushThis(lua);
}

LuaBase* LuaBase::GetLuaBaseObject(ILuaState& lua, int index) {
    return lua.To<LuaBase*>(index);
}

std::string LuaBase::FullTypeName() const {
    return "Vesk." + TypeName(typeid(*this));
}

} // namespace Vesk
