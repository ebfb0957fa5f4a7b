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

// A key is the text up to its first NUL. No declared key holds one, so the whole string is asked
// first, and the text only when that fails: most keys then cost no search for a NUL.
std::string_view TextOf(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

// The second try of a key that holds a NUL.
bool WriteTextKey(ILuaState& lua, LuaBound& self, std::string_view bytes) {
    const std::string_view key = TextOf(bytes);
    return key.size() != bytes.size() && self.WidgetWriteOper(lua, key);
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
    const std::string_view bytes = lua.ToBytes(2);
    if (self == nullptr || bytes.data() == nullptr) {
        return 0;
    }
    if (self->WidgetReadOper(lua, bytes)) {
        return 1;
    }
    const std::string_view key = TextOf(bytes);
    if (key.size() != bytes.size() && self->WidgetReadOper(lua, key)) {
        return 1;
    }
    return self->ReadOtherKey(lua, key);
}

int LuaBound::Lua_ObjectMetaWriter(ILuaState& lua, LuaBound* self) {
    // Lua passes exactly the table, the key and the value; a script that calls this may not.
    if (lua.GetTop() != kWrittenValue) {
        lua.SetTop(kWrittenValue);
    }
    // Scripts rely on this: reading the key as text stores a numeric one under its text.
    const std::string_view bytes = lua.ToBytes(2);
    if (self == nullptr) {
        return 0;
    }
    const bool handled = bytes.data() != nullptr &&
                         (self->WidgetWriteOper(lua, bytes) || WriteTextKey(lua, *self, bytes));
    if (!handled) {
        lua.RawSet(1);
    }
    return 0;
}

} // namespace Vesk
