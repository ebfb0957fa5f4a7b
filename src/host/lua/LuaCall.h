#pragma once

#include "host/lua/LuaValue.h"
#include "platform/base/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

class LuaRef;

// One call into the scripts: protected, with no message handler. Looking the function up and
// pushing the arguments happen inside that protected call too, since either may need memory. A
// failure is logged with the script's own message, and the stack is put back when the LuaCall goes.
// With no Lua state it does nothing.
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
    // Hands the message of a failure to the function in place of the log.
    LuaCall& ReportTo(void (*report)(std::string_view message));

    // Returns whether the function was called and succeeded.
    template <typename... Args>
    bool Run(const Args&... args) {
        return RunFor(0, args...);
    }

    // The same, leaving that many results on top of the stack for as long as the LuaCall lives.
    template <typename... Args>
    bool RunFor(int resultCount, const Args&... args) {
        const auto push = [&](ILuaState& lua) { lua.Push(args...); };
        return Enter(resultCount, Step(push), {});
    }

    // The first result; none when the call did not succeed.
    template <typename Result, typename... Args>
    std::optional<Result> Ask(const Args&... args) {
        std::optional<Result> result;
        const auto push = [&](ILuaState& lua) { lua.Push(args...); };
        const auto read = [&](ILuaState& lua) { result.emplace(lua.To<Result>(-1)); };
        return Enter(1, Step(push), Step(read)) ? std::move(result) : std::nullopt;
    }

private:
    enum class Target : std::uint8_t { Function, Method, Global, GlobalField, GlobalMethod };
    enum class Outcome : std::uint8_t { NotCalled, Missing, Called };

    // What the call does with the state inside its protected call, without a copy.
    struct Step {
        Step() = default;
        template <typename Action>
        explicit Step(const Action& action)
            : run([](ILuaState& lua, const void* context) {
                  (*static_cast<const Action*>(context))(lua);
              }),
              context(&action) {}

        void (*run)(ILuaState& lua, const void* context) = nullptr;
        const void* context = nullptr;
    };

    explicit LuaCall(const LuaRef& function);
    LuaCall(const LuaRef& self, std::string_view name);
    LuaCall(std::string_view global, std::string_view field, bool passTable);

    void Open();
    // Looks the function up, pushes the arguments, calls and reads, all in one protected call.
    bool Enter(int resultCount, Step push, Step read);
    static int Body(lua_State* state, void* context);
    void PushFunction(lua_State* state);
    static void PushField(lua_State* state, std::string_view name);
    bool IsCallable(int function);
    void Report(std::string_view message) const;

    ILuaState* _lua = nullptr; // none when there is nothing to call
    std::optional<LuaStackGuard> _guard;
    Target _target = Target::Function;
    int _reference = 0;
    std::string_view _field;
    // Of the call under way.
    int _resultCount = 0;
    Step _push;
    Step _read;
    Outcome _outcome = Outcome::NotCalled;
    std::string_view _name;
    std::string_view _prefix;
    std::string_view _suffix;
    Log::Level _level = Log::Level::Warning;
    void (*_report)(std::string_view message) = nullptr;
    bool _optional = false;
};

} // namespace Vesk
