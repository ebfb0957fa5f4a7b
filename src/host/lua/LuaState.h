#pragma once

#include "host/lua/ILuaState.h"
#include "platform/base/ScriptErrors.h"
#include "platform/base/ScriptMemory.h"

#include <exception>
#include <memory>
#include <new>
#include <utility>

namespace Vesk {

// The process's one bridge to a native state, which it never closes.
class LuaState final : public ILuaState {
public:
    // Throws while another bridge is open.
    explicit LuaState(lua_State* state);
    ~LuaState();

    // None while no bridge is open.
    static LuaState* Instance() { return m_instance; }
    // Counts the bridges ever opened, so that a reference can tell that its own is gone.
    static std::uint32_t Epoch() { return m_epoch; }

    void Close();

    // The C function behind every host function. A host error becomes a warning and no results;
    // one refused for the scripts' budget raises "not enough memory".
    static int Lua_DispatchFun(lua_State* state);
    // The same for a function fixed when compiled, which needs no looking up.
    // Here, so that the function is called without a jump through a pointer.
    template <int (*Function)(ILuaState&)>
    static int Lua_DispatchTo(lua_State* state) {
        // The scripts' finalisers run while the core closes, after the bridge.
        LuaState* const instance = m_instance;
        if (instance == nullptr) {
            return 0;
        }
        const CallerScope scope(instance->m_lua, state);
        try {
            return Function(*instance);
        } catch (const ScriptMemoryRefused&) {
            PushNoMemory(state);
        } catch (const std::bad_alloc&) {
            PushNoMemory(state);
        } catch (const std::exception& error) {
            if (!PushError(state, error)) {
                return 0;
            }
        }
        // Raised once the exception is done with.
        return RaiseError(state);
    }

    template <int (*Function)(ILuaState&, const void*)>
    static int Lua_DispatchWith(lua_State* state) {
        return Lua_DispatchTo<CallWithDatum<Function>>(state);
    }

    // The one way into Lua for host code: the body runs in a protected call with a frame of its
    // own, so that an error of Lua's, such as "not enough memory", ends there. The body returns
    // how many values it leaves on top of its frame, of which `results` stay on the stack. Gives
    // Lua's message when one of its errors ended the body; a host error goes on from here. Throws
    // for a thread that Lua has ended.
    using EntryBody = int (*)(lua_State* state, void* context);
    static std::optional<std::string> Enter(lua_State* state, EntryBody body, void* context,
                                            int results);

    // Runs the action so, and throws a LuaError when an error of Lua's ended it. Below a script's
    // call or another entry, where Lua's errors reach a protected call already, it simply runs.
    template <typename Action>
    static void Entered(Action&& action) {
        if (ScriptErrors::CanArrive() || m_instance == nullptr) {
            action();
            return;
        }
        using Body = std::remove_reference_t<Action>;
        const EntryBody body = [](lua_State*, void* context) {
            (*static_cast<Body*>(context))();
            return 0;
        };
        void* const context = const_cast<void*>(static_cast<const void*>(&action));
        if (const auto message = Enter(m_instance->m_lua, body, context, 0)) {
            throw LuaError("{}", *message);
        }
    }

private:
    template <int (*Function)(ILuaState&, const void*)>
    static int CallWithDatum(ILuaState& lua) {
        return Function(lua, lua.ToRawUserData(ILuaState::UpvalueIndex(0)));
    }

    // Points the bridge at the calling coroutine for the length of a host function, during which
    // Lua's own errors may arrive.
    class CallerScope {
    public:
        CallerScope(lua_State*& current, lua_State* caller)
            : _current(current), _previous(std::exchange(current, caller)) {}
        CallerScope(const CallerScope&) = delete;
        ~CallerScope() { _current = _previous; }

    private:
        lua_State*& _current;
        lua_State* _previous;
        ScriptErrors::CalledScope _called;
        ScriptMemory::ScriptCall _budgeted;
    };

    // A LuaError becomes a Lua error in the caller, pushed here to be raised; any other, a warning
    // and no results.
    static bool PushError(lua_State* state, const std::exception& error);
    // Lua's own message, which it keeps for ever, so pushing it allocates nothing.
    static void PushNoMemory(lua_State* state);
    static int RaiseError(lua_State* state);
    static int CallByNumber(ILuaState& lua);
    static std::optional<std::string> RunProtected(ScriptErrors::Body body, void* context);
    static int RunEntry(lua_State* state);
    static int Lua_Panic(lua_State* state);

    inline static LuaState* m_instance = nullptr;
    inline static std::uint32_t m_epoch = 0;
};

template <int (*Function)(ILuaState&)>
HostFunction HostFunction::Direct() {
    return HostFunction(Function, &LuaState::Lua_DispatchTo<Function>);
}

template <int (*Function)(ILuaState&, const void*)>
HostFunction HostFunction::Direct(const void* datum) {
    return HostFunction(datum, &LuaState::Lua_DispatchWith<Function>);
}

// The static side of the bridge: its factory, and the limit on text that passes to Lua.
class LuaAPI {
public:
    // Terminator included.
    static constexpr std::size_t NativeBufferSize = 131072;

    // Without a state to wrap, makes a fresh one that the caller must close.
    static std::unique_ptr<LuaState> NewState(lua_State* pWarpLua);

    // What Lua gets of the text: all before the first NUL. Throws for one that is too long.
    static std::string_view CheckText(std::string_view text);
    // The same as a C string, good until the next call.
    static const char* NativeUtf8FromString(std::string_view text);
};

} // namespace Vesk
