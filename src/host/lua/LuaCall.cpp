#include "host/lua/LuaCall.h"

#include "host/lua/LuaRef.h"
#include "host/lua/LuaState.h"
#include "platform/base/ScriptErrors.h"
#include "platform/base/ScriptMemory.h"

namespace Vesk {

LuaCall::LuaCall(const LuaRef& function) {
    if (function) {
        Open();
        function.PushThis(*_lua);
    }
}

LuaCall::LuaCall(const LuaRef& self, std::string_view name) {
    if (self) {
        Open();
        self.PushThis(*_lua);
        TakeField(name, true);
    }
}

LuaCall::LuaCall(std::string_view global, std::string_view field, bool passTable) : _name(global) {
    if (LuaState::Instance() == nullptr) {
        return;
    }
    Open();
    try {
        _lua->GetGlobal(global);
    } catch (const LuaError& error) {
        _lookUpFailure = error.what();
        return;
    }
    if (!field.empty() && !_lua->IsNil(-1)) {
        TakeField(field, passTable);
    }
}

void LuaCall::Open() {
    _lua = LuaState::Instance();
    _guard.emplace(*_lua);
}

// Turns the table on top into its function, followed by the table itself for a method.
void LuaCall::TakeField(std::string_view name, bool passTable) {
    _name = name;
    try {
        _lua->GetField(-1, name);
        _lua->Insert(-2);
        _lua->Pop(passTable ? 0 : 1);
    } catch (const LuaError& error) {
        _lookUpFailure = error.what();
    }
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

bool LuaCall::IsReady() {
    if (_lua == nullptr) {
        return false;
    }
    if (!_lookUpFailure.empty()) {
        Report(_lookUpFailure);
        return false;
    }
    const int function = _guard->Top() + 1;
    if (_optional) {
        return _lua->IsFunction(function);
    }
    // Lua's own message would not say which function is missing.
    if (_lua->IsNil(function) && !_name.empty()) {
        Report(fmt::format("attempt to call a nil value ('{}')", _name));
        return false;
    }
    return true;
}

bool LuaCall::Finish(int resultCount) {
    const int argumentCount = _lua->GetTop() - _guard->Top() - 1;
    if (_lua->PCall(argumentCount, resultCount) == ThreadStatus::Ok) {
        return true;
    }
    const std::string message = _lua->ErrorText(-1);
    // Inside a script's host call, a script that found no memory refuses that call.
    if (ScriptErrors::CanArrive() && message == ScriptMemoryRefused().what()) {
        throw ScriptMemoryRefused();
    }
    Report(message);
    return false;
}

void LuaCall::Report(std::string_view message) const {
    Log::Write(_level, fmt::format("{}{}{}", _prefix, message, _suffix));
}

} // namespace Vesk
