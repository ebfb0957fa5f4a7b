#include "host/lua/LuaCall.h"

#include "host/lua/LuaRef.h"
#include "host/lua/LuaState.h"
#include "platform/base/ScriptMemory.h"

#include <lua.hpp>

namespace Vesk {

LuaCall::LuaCall(const LuaRef& function) : _reference(function.Index()) {
    if (function) {
        Open();
    }
}

LuaCall::LuaCall(const LuaRef& self, std::string_view name)
    : _target(Target::Method), _reference(self.Index()), _field(name), _name(name) {
    if (self) {
        Open();
    }
}

LuaCall::LuaCall(std::string_view global, std::string_view field, bool passTable)
    : _target(field.empty() ? Target::Global
              : passTable   ? Target::GlobalMethod
                            : Target::GlobalField),
      _field(field),
      _name(global) {
    if (LuaState::Instance() != nullptr) {
        Open();
    }
}

void LuaCall::Open() {
    _lua = LuaState::Instance();
    _guard.emplace(*_lua);
}

bool LuaCall::Enter(int resultCount, Step push, Step read) {
    if (_lua == nullptr) {
        return false;
    }
    _resultCount = resultCount;
    _push = push;
    _read = read;
    const std::optional<std::string> failure =
        LuaState::Enter(_lua->GetLuaPtr(), Body, this, resultCount);
    if (failure) {
        // Inside a script's host call, a script that found no memory refuses that call.
        if (ScriptMemory::Refuses() && *failure == ScriptMemoryRefused().what()) {
            throw ScriptMemoryRefused();
        }
        Report(*failure);
        return false;
    }
    if (_outcome == Outcome::Missing) {
        // Lua's own message would not say which function is missing.
        Report(fmt::format("attempt to call a nil value ('{}')", _name));
    }
    return _outcome == Outcome::Called;
}

int LuaCall::Body(lua_State* state, void* context) {
    LuaCall& call = *static_cast<LuaCall*>(context);
    ILuaState& lua = *call._lua;
    const int function = lua.GetTop() + 1;
    call.PushFunction(state);
    if (!call.IsCallable(function)) {
        return 0;
    }
    call._push.run(lua, call._push.context);
    // Its errors end at the protected call round the body.
    lua_call(state, lua.GetTop() - function, call._resultCount);
    call._outcome = Outcome::Called;
    if (call._read.run != nullptr) {
        call._read.run(lua, call._read.context);
    }
    return lua.GetTop() - function + 1;
}

// The function, followed by the table itself for a method. Lua's own look-ups need no protected
// call of their own: an error of theirs, or of a metamethod, ends at the one round the body.
void LuaCall::PushFunction(lua_State* state) {
    if (_target == Target::Function || _target == Target::Method) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, _reference);
    } else {
        lua_rawgeti(state, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
        PushField(state, _name);
        lua_remove(state, -2);
    }
    if (_target == Target::Function || _target == Target::Global || lua_isnil(state, -1) != 0) {
        return;
    }
    _name = _field;
    PushField(state, _field);
    lua_insert(state, -2);
    if (_target == Target::GlobalField) {
        lua_pop(state, 1);
    }
}

// The field of that name of the value on top.
void LuaCall::PushField(lua_State* state, std::string_view name) {
    lua_pushlstring(state, name.data(), name.size());
    lua_gettable(state, -2);
}

bool LuaCall::IsCallable(int function) {
    if (_optional) {
        return _lua->IsFunction(function);
    }
    if (_lua->IsNil(function) && !_name.empty()) {
        _outcome = Outcome::Missing;
        return false;
    }
    return true;
}

LuaCall& LuaCall::IfDefined() {
    _optional = true;
    return *this;
}

LuaCall& LuaCall::Prefix(std::string_view text) {
    _prefix = text;
    return *this;
}

LuaCall& LuaCall::Suffix(std::string_view text) {
    _suffix = text;
    return *this;
}

LuaCall& LuaCall::LogAs(Log::Level level) {
    _level = level;
    return *this;
}

LuaCall& LuaCall::ReportTo(void (*report)(std::string_view message)) {
    _report = report;
    return *this;
}

void LuaCall::Report(std::string_view message) const {
    if (_report != nullptr) {
        _report(message);
        return;
    }
    Log::Write(_level, fmt::format("{}{}{}", _prefix, message, _suffix));
}

} // namespace Vesk
