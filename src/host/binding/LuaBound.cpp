#include "host/binding/LuaBound.h"

#include "host/binding/LuaBinding.h"
#include "host/binding/LuaClass.h"
#include "host/lua/LuaContex.h"
#include "host/lua/LuaValue.h"

namespace Vesk {
namespace {

LuaBound* ClosureOwner(ILuaState& lua) {
    return Cast<LuaBound>(lua.ToUserData(ILuaState::UpvalueIndex(1)));
}

} // namespace

bool LuaBound::WidgetReadOper(ILuaState& lua, std::string_view key) {
    return Members().Read(lua, _self, key);
}

bool LuaBound::WidgetWriteOper(ILuaState& lua, std::string_view key) {
    return Members().Write(lua, _self, key);
}

const LuaMembers& LuaBound::Members() const {
    if (_members == nullptr) {
        _members = &LuaClass::Of(typeid(*this)).Members();
    }
    return *_members;
}

void LuaBound::BindOwnTable() {
    static const HostFunction reader = HostFunction::Direct<Lua_ReadOwnKey>();
    static const HostFunction writer = HostFunction::Direct<Lua_WriteOwnKey>();

    LuaContex* context = LuaContex::Current();
    if (IsBound() || context == nullptr || !_self.IsAlive()) {
        return;
    }
    const TableRegistration registration(*context);
    PutBackPointer(*context->Lua());
    ExtraRefLua();
    context->SetMetatable(-1, reader, writer, &_self);
    _luaIndex = LuaRef(*context->Lua(), -1);
}

void LuaBound::ExtraRefLua() {
    Members().Install(Require(LuaContex::Current()), &_self);
}

int LuaBound::ReadOtherKey(ILuaState&, std::string_view) {
    return 0;
}

void LuaBound::PutBackPointer(ILuaState& lua) const {
    lua.PushLightUserData(_self);
    lua.RawSetI(-2, nLuaRefName);
}

void LuaBound::Unbind() {
    Members().CleanUp(_self);
    _luaIndex.Release();
}

int LuaBound::Lua_ReadOwnKey(ILuaState& lua) {
    return Lua_ObjectMetaReader(lua, ClosureOwner(lua));
}

int LuaBound::Lua_WriteOwnKey(ILuaState& lua) {
    return Lua_ObjectMetaWriter(lua, ClosureOwner(lua));
}

int LuaBound::Lua_ObjectMetaReader(ILuaState& lua, LuaBound* self) {
    const auto key = lua.ToString(2);
    if (self == nullptr || !key) {
        return 0;
    }
    return self->WidgetReadOper(lua, *key) ? 1 : self->ReadOtherKey(lua, *key);
}

int LuaBound::Lua_ObjectMetaWriter(ILuaState& lua, LuaBound* self) {
    // Lua passes exactly the table, the key and the value; a script that calls this may not.
    if (lua.GetTop() != kWrittenValue) {
        lua.SetTop(kWrittenValue);
    }
    // Scripts rely on this: reading the key as text stores a numeric one under its text.
    const auto key = lua.ToString(2);
    if (self != nullptr && !(key && self->WidgetWriteOper(lua, *key))) {
        lua.RawSet(1);
    }
    return 0;
}

} // namespace Vesk
