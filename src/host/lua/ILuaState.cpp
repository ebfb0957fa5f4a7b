#include "host/lua/ILuaState.h"

#include "host/lua/LuaStack.h"
#include "host/lua/LuaState.h"
#include "platform/base/ScriptErrors.h"
#include "platform/core/ScriptHeap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>

// The stack and plain values. Tables and calls have files of their own.
namespace Vesk {
namespace {

static_assert(kLuaRegistryIndex == LUA_REGISTRYINDEX && kLuaMultipleResults == LUA_MULTRET);
static_assert(static_cast<int>(LuaType::Thread) == LUA_TTHREAD);
static_assert(static_cast<int>(ThreadStatus::ErrFile) == LUA_ERRFILE);

std::string_view TagName(LuaType type) {
    constexpr std::array kNames = {
        "LUA_TNONE",   "LUA_TNIL",   "LUA_TBOOLEAN",  "LUA_TLIGHTUSERDATA", "LUA_TNUMBER",
        "LUA_TSTRING", "LUA_TTABLE", "LUA_TFUNCTION", "LUA_TUSERDATA",      "LUA_TTHREAD"};
    return kNames.at(static_cast<int>(type) - LUA_TNONE);
}

} // namespace

int ILuaState::GetTop() const {
    return lua_gettop(m_lua);
}

void ILuaState::SetTop(int top) {
    lua_settop(m_lua, top);
}

void ILuaState::Pop(int count) {
    lua_pop(m_lua, count);
}

void ILuaState::PushValue(int index) {
    lua_pushvalue(m_lua, index);
}

void ILuaState::Remove(int index) {
    lua_remove(m_lua, index);
}

void ILuaState::Insert(int index) {
    lua_insert(m_lua, index);
}

void ILuaState::Replace(int index) {
    lua_replace(m_lua, index);
}

void ILuaState::Copy(int fromIndex, int toIndex) {
    lua_copy(m_lua, fromIndex, toIndex);
}

bool ILuaState::CheckStack(int size) {
    return lua_checkstack(m_lua, size) != 0;
}

LuaType ILuaState::Type(int index) const {
    return static_cast<LuaType>(lua_type(m_lua, index));
}

std::string_view ILuaState::TypeName(LuaType type) const {
    return lua_typename(m_lua, static_cast<int>(type));
}

bool ILuaState::RawEqual(int index1, int index2) const {
    return lua_rawequal(m_lua, index1, index2) != 0;
}

void ILuaState::L_CheckType(int index, LuaType type) const {
    if (Type(index) != type) {
        throw Vesk::Error("arguement #{0} type {1} excepted got {2}", index, TagName(type),
                          TagName(Type(index)));
    }
}

bool ILuaState::ToBoolean(int index) const {
    return lua_toboolean(m_lua, index) != 0;
}

double ILuaState::ToNumber(int index) const {
    return lua_tonumber(m_lua, index);
}

std::int64_t ILuaState::ToInteger64(int index) const {
    return lua_tointeger(m_lua, index);
}

std::optional<double> ILuaState::ToNumberX(int index) const {
    int isNumber = 0;
    const double value = lua_tonumberx(m_lua, index, &isNumber);
    return isNumber != 0 ? std::optional(value) : std::nullopt;
}

std::optional<int> ILuaState::ToIntegerX(int index) const {
    int isInteger = 0;
    const auto value = static_cast<int>(lua_tointegerx(m_lua, index, &isInteger));
    return isInteger != 0 ? std::optional(value) : std::nullopt;
}

std::optional<std::string_view> ILuaState::ToString(int index) {
    std::size_t size = 0;
    const char* text = lua_tolstring(m_lua, index, &size);
    if (text == nullptr) {
        return std::nullopt;
    }
    // Most texts asked for are keys, too short to be worth a call to the C library.
    return std::string_view(text, std::find(text, text + size, '\0'));
}

std::string_view ILuaState::ToBytes(int index) {
    return LuaStack::Bytes(m_lua, index);
}

const void* ILuaState::ToPointer(int index) const {
    return lua_topointer(m_lua, index);
}

const void* ILuaState::ToRawUserData(int index) const {
    return lua_touserdata(m_lua, index);
}

Object* ILuaState::ToUserData(int index) const {
    // A handle, the common case, needs one question to Lua.
    void* handle = lua_touserdata(m_lua, index);
    if (handle == nullptr && ToPointer(index) == nullptr) {
        throw Vesk::Error("value #{} is no object handle", index);
    }
    return Object::Resolve(std::bit_cast<Handle>(handle));
}

Object* ILuaState::ToUserDataField(int table, int key) const {
    return LuaStack::ObjectField(m_lua, table, key);
}

void ILuaState::PushNil() {
    lua_pushnil(m_lua);
}

void ILuaState::PushBoolean(bool value) {
    lua_pushboolean(m_lua, value ? 1 : 0);
}

void ILuaState::PushNumber(double value) {
    lua_pushnumber(m_lua, value);
}

void ILuaState::PushInteger64(std::int64_t value) {
    lua_pushinteger(m_lua, value);
}

void ILuaState::PushString(std::string_view text) {
    PushBytes(LuaAPI::CheckText(text));
}

void ILuaState::PushBytes(std::string_view bytes) {
    lua_pushlstring(m_lua, bytes.data(), bytes.size());
}

void ILuaState::PushLightUserData(const Object& object) {
    lua_pushlightuserdata(m_lua, std::bit_cast<void*>(object.GetHandle()));
}

void ILuaState::PushHostClosure(HostFunction function, int valueCount) {
    lua_pushlightuserdata(m_lua, std::bit_cast<void*>(function.Number()));
    lua_insert(m_lua, -valueCount - 1);
    const HostFunction::Entry entry = function.DirectEntry();
    lua_pushcclosure(m_lua, entry != nullptr ? entry : LuaState::Lua_DispatchFun, valueCount + 1);
}

LuaStackGuard::LuaStackGuard(ILuaState& lua) : _lua(lua), _top(lua.GetTop()) {
    const std::uint64_t refusals = ScriptHeap::Refusals();
    if (!lua.CheckStack(2 * LUA_MINSTACK)) {
        // Far from Lua's limit, the stack could not grow for want of memory.
        if (ScriptHeap::Refusals() != refusals) {
            throw ScriptMemoryRefused();
        }
        throw Error("the Lua stack is full");
    }
}

// While a script calls the host, the error may be one of Lua's own on its way to the protected call
// that ends it, which takes the error's value from the top and drops the rest: the top is kept.
// Elsewhere it can only be a host error, and the stack goes back. A destructor cannot tell the two
// apart; a host error's kept value ends where the error does, since the trampoline clears its frame
// and a contained action's frame ends with it.
void LuaStackGuard::Unwind() {
    if (!ScriptErrors::CanArrive()) {
        _lua.SetTop(_top);
    } else if (_lua.GetTop() > _top + 1) {
        _lua.Replace(_top + 1);
        _lua.SetTop(_top + 1);
    }
}

} // namespace Vesk
