#include "host/binding/LuaBound.h"

#include "host/binding/LuaBinding.h"
#include "host/binding/LuaBoundEntries.h"
#include "host/binding/LuaClass.h"
#include "host/lua/LuaContex.h"
#include "host/lua/LuaState.h"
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

// Both ends are calls that return at once, so that the common case saves no registers.
bool LuaBound::WidgetReadOper(ILuaState& lua, std::string_view key) {
    if (_members == nullptr) [[unlikely]] {
        return ReadFirstKey(lua, key);
    }
    return _members->Read(lua, _self, key);
}

bool LuaBound::WidgetWriteOper(ILuaState& lua, std::string_view key) {
    if (_members == nullptr) [[unlikely]] {
        return WriteFirstKey(lua, key);
    }
    return _members->Write(lua, _self, key);
}

bool LuaBound::ReadFirstKey(ILuaState& lua, std::string_view key) {
    return FindMembers().Read(lua, _self, key);
}

bool LuaBound::WriteFirstKey(ILuaState& lua, std::string_view key) {
    return FindMembers().Write(lua, _self, key);
}

const LuaMembers& LuaBound::FindMembers() const {
    _members = &LuaClass::Of(typeid(*this)).Members();
    return *_members;
}

void LuaBound::BindOwnTable() {
    static const HostFunction reader = HostFunction::Direct<Lua_ReadOwnKey>();
    static const HostFunction writer = HostFunction::Direct<Lua_WriteOwnKey>();

    LuaContex* context = LuaContex::Current();
    if (IsBound() || context == nullptr || !_self.IsAlive()) {
        return;
    }
    LuaState::Entered([&] {
        const TableRegistration registration(*context);
        PutBackPointer(*context->Lua());
        ExtraRefLua();
        context->SetMetatable(-1, reader, writer, &_self);
        _luaIndex = LuaRef(*context->Lua(), -1);
    });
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

int LuaBound::ReadTextKey(ILuaState& lua, LuaBound& self, std::string_view bytes) {
    const std::string_view key = TextOf(bytes);
    if (key.size() != bytes.size() && self.WidgetReadOper(lua, key)) {
        return 1;
    }
    return self.ReadOtherKey(lua, key);
}

void LuaBound::WriteOtherKey(ILuaState& lua, LuaBound& self, std::string_view bytes) {
    if (bytes.data() == nullptr || !WriteTextKey(lua, self, bytes)) {
        lua.SetTop(kWrittenValue);
        lua.RawSet(1);
    }
}

} // namespace Vesk
