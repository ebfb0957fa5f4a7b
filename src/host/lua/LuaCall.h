#pragma once

#include "host/lua/LuaValue.h"
#include "platform/base/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

class LuaRef;

// One call into the scripts: protected, with no message handler. A failure is logged with the
// script's own message, and the stack is put back when the LuaCall goes. With no Lua state it does
// nothing.
//
//     LuaCall::Global("OnSdkMessage").Run(text);
//     LuaCall::Method(actor, "OnMStop").IfDefined().Run(x, z);
//     const bool cancel = LuaCall::Method(game, "OnConfirmQuit").Ask<bool>().value_or(false);
class LuaCall {
public:
    LuaCall(const LuaCall&) = delete;

    // Does nothing for an empty reference.
    static LuaCall Function(const LuaRef& function) { return LuaCall(function); }
    static LuaCall Global(std::string_view name) { return {name, {}, false}; }
    // table.name(...) and table:name(...) of a global table.
    static LuaCall GlobalField(std::string_view table, std::string_view name) {
        return {table, name, false};
    }
    static LuaCall GlobalMethod(std::string_view table, std::string_view name) {
        return {table, name, true};
    }
    // self:name(...) of a bound object, module or reference. Does nothing when that is not bound.
    template <typename Self>
    static LuaCall Method(const Self& self, std::string_view name) {
        if constexpr (requires { self.Table(); }) {
            return {self.Table(), name};
        } else {
            return {self, name};
        }
    }

    // Makes a missing function no failure: nothing is called and nothing logged.
    LuaCall& IfDefined();
    // Texts to put round the message of a failure, and its level in place of a warning.
    LuaCall& Prefix(std::string_view text);
    LuaCall& Suffix(std::string_view text);
    LuaCall& LogAs(Log::Level level);

    // Returns whether the function was called and succeeded.
    template <typename... Args>
    bool Run(const Args&... args) {
        return RunFor(0, args...);
    }

    // The same, leaving that many results on top of the stack for as long as the LuaCall lives.
    template <typename... Args>
    bool RunFor(int resultCount, const Args&... args) {
        if (!IsReady()) {
            return false;
        }
        _lua->Push(args...);
        return Finish(resultCount);
    }

    // The first result; none when the call did not succeed.
    template <typename Result, typename... Args>
    std::optional<Result> Ask(const Args&... args) {
        return RunFor(1, args...) ? std::optional<Result>(_lua->To<Result>(-1)) : std::nullopt;
    }

private:
    explicit LuaCall(const LuaRef& function);
    LuaCall(const LuaRef& self, std::string_view name);
    LuaCall(std::string_view global, std::string_view field, bool passTable);

    void Open();
    void TakeField(std::string_view name, bool passTable);
    bool IsReady();
    bool Finish(int resultCount);
    void Report(std::string_view message) const;

    ILuaState* _lua = nullptr; // none when there is nothing to call
    std::optional<LuaStackGuard> _guard;
    std::string _lookUpFailure;
    std::string_view _name;
    std::string_view _prefix;
    std::string_view _suffix;
    Log::Level _level = Log::Level::Warning;
    bool _optional = false;
};

} // namespace Vesk
