#include "host/lua/LuaState.h"

#include "host/lua/LuaStack.h"
#include "platform/base/AllocationFaults.h"
#include "platform/base/Log.h"
#include "platform/core/ScriptHeap.h"

#include <lua.hpp>

#include <array>
#include <bit>

namespace Vesk {
namespace {

std::array<char, LuaAPI::NativeBufferSize> NativeBuffer;

// The message of Lua's own memory errors.
constexpr const char* kNoMemory = "not enough memory";

// The registry's list of free references lives at a key of its own, which the first release would
// add. Added now, it makes every release a plain store, which cannot run out of memory: a
// reference may then be released in a destructor.
int KeepFreeReferenceList(lua_State* state, void*) {
    constexpr int kFreeList = 0;
    lua_pushinteger(state, 0);
    lua_rawseti(state, LUA_REGISTRYINDEX, kFreeList);
    return 0;
}

// The function that runs a body, and the body.
constexpr int kBodySlots = 2;

struct PendingEntry {
    LuaState::EntryBody body;
    void* context;
    std::exception_ptr failure;
};

struct PendingBody {
    ScriptErrors::Body body;
    void* context;
    bool refused = false;
};

// Runs the body in a frame of its own, which whatever it leaves there dies with. A refusal of the
// budget may not pass Lua's frames, so it is carried over them.
int RunBody(lua_State* state) {
    auto* pending = static_cast<PendingBody*>(lua_touserdata(state, 1));
    lua_pop(state, 1);
    try {
        pending->body(pending->context);
    } catch (const ScriptMemoryRefused&) {
        pending->refused = true;
    }
    return 0;
}

// Without converting the value, which could run out of memory.
std::string MessageOf(lua_State* state, int index) {
    switch (lua_type(state, index)) {
    case LUA_TSTRING:
        return std::string(LuaStack::Bytes(state, index));
    case LUA_TNUMBER:
        return lua_isinteger(state, index) != 0 ? fmt::format("{}", lua_tointeger(state, index))
                                                : fmt::format("{}", lua_tonumber(state, index));
    default:
        return fmt::format("(the error is a {} value)",
                           lua_typename(state, lua_type(state, index)));
    }
}

} // namespace

LuaState::LuaState(lua_State* state) : ILuaState(state) {
    if (m_instance != nullptr) {
        throw Vesk::Error("now only support on instance");
    }
    lua_atpanic(state, Lua_Panic);
    if (const auto failure = Enter(state, KeepFreeReferenceList, nullptr, 0)) {
        throw Vesk::Error("{}", *failure);
    }
    m_instance = this;
    ++m_epoch;
    ScriptErrors::Install(RunProtected);
}

LuaState::~LuaState() {
    Close();
}

void LuaState::Close() {
    if (m_instance == this) {
        m_instance = nullptr;
        ScriptErrors::Install(nullptr);
    }
    m_lua = nullptr;
}

int LuaState::Lua_DispatchFun(lua_State* state) {
    return Lua_DispatchTo<CallByNumber>(state);
}

int LuaState::CallByNumber(ILuaState& lua) {
    const void* function = lua_touserdata(lua.GetLuaPtr(), lua_upvalueindex(1));
    return HostFunction::Call(std::bit_cast<std::uintptr_t>(function), lua);
}

// In a protected call of its own, so that an error of Lua's ends there. The body sees none of the
// caller's frame: what it needs it is given, so that its cost and its room on the stack do not
// depend on how many arguments the caller took. The caller's frame is left as it was.
std::optional<std::string> LuaState::RunProtected(ScriptErrors::Body body, void* context) {
    lua_State* state = m_instance->m_lua;
    const int frame = lua_gettop(state);
    if (lua_checkstack(state, kBodySlots) == 0) {
        return "the Lua stack cannot grow";
    }
    PendingBody pending{body, context};
    lua_pushcfunction(state, RunBody);
    lua_pushlightuserdata(state, &pending);
    const int status = lua_pcall(state, 1, 0, 0);
    if (status == LUA_ERRMEM && ScriptMemory::Refuses()) {
        // Lua's heap refused what the host made for the script: the script's call is refused.
        // Outside a script's call, as in a frame's hook, it is the hook's failure like any other.
        lua_settop(state, frame);
        throw ScriptMemoryRefused();
    }
    if (status != LUA_OK) {
        std::string message = MessageOf(state, -1);
        lua_settop(state, frame);
        return message;
    }
    if (pending.refused) {
        throw ScriptMemoryRefused();
    }
    return std::nullopt;
}

std::optional<std::string> LuaState::Enter(lua_State* state, EntryBody body, void* context,
                                           int results) {
    if (lua_status(state) != LUA_OK) {
        throw Vesk::Error("Lua has ended this thread, which no call may enter");
    }
    const int frame = lua_gettop(state);
    if (lua_checkstack(state, kBodySlots) == 0) {
        return "the Lua stack cannot grow";
    }
    PendingEntry pending{body, context, nullptr};
    lua_pushcfunction(state, RunEntry);
    lua_pushlightuserdata(state, &pending);
    const int status = lua_pcall(state, 1, results, 0);
    if (pending.failure) {
        lua_settop(state, frame);
        std::rethrow_exception(pending.failure);
    }
    if (status != LUA_OK) {
        std::string message = MessageOf(state, -1);
        lua_settop(state, frame);
        return message;
    }
    return std::nullopt;
}

// A host error must not pass through Lua's frames, which would take it for one of Lua's own: it is
// kept, and goes on once the protected call has returned.
int LuaState::RunEntry(lua_State* state) {
    auto* pending = static_cast<PendingEntry*>(lua_touserdata(state, 1));
    lua_remove(state, 1);
    const ScriptErrors::CalledScope called;
    try {
        return pending->body(state, pending->context);
    } catch (const ScriptMemoryRefused&) {
        pending->failure = std::current_exception();
    } catch (const std::exception&) {
        pending->failure = std::current_exception();
    }
    return 0;
}

bool LuaState::PushError(lua_State* state, const std::exception& error) {
    lua_settop(state, 0);
    luaL_where(state, 1);
    if (dynamic_cast<const LuaError*>(&error) == nullptr) {
        Log::Warning("{}{}", lua_tostring(state, -1), error.what());
        return false;
    }
    lua_pushstring(state, error.what());
    return true;
}

void LuaState::PushNoMemory(lua_State* state) {
    AllocationFaults::Raised();
    lua_settop(state, 0);
    lua_pushstring(state, kNoMemory);
}

int LuaState::RaiseError(lua_State* state) {
    lua_concat(state, lua_gettop(state));
    return lua_error(state);
}

// Lua has ended the thread by now, and no way back leaves it sound: a panic is a fault of the host,
// which reached Lua outside every protected call.
int LuaState::Lua_Panic(lua_State* state) {
    ScriptHeap::Panic(state);
}

std::unique_ptr<LuaState> LuaAPI::NewState(lua_State* pWarpLua) {
    if (pWarpLua != nullptr) {
        return std::make_unique<LuaState>(pWarpLua);
    }
    lua_State* fresh = ScriptHeap::NewState();
    if (fresh == nullptr) {
        throw Error("not enough memory for a Lua state");
    }
    try {
        return std::make_unique<LuaState>(fresh);
    } catch (const Error&) {
        lua_close(fresh);
        throw;
    }
}

std::string_view LuaAPI::CheckText(std::string_view text) {
    if (text.size() >= NativeBufferSize) {
        throw Error("a text of {} bytes is too long for Lua; the limit is {}", text.size(),
                    NativeBufferSize - 1);
    }
    return text.substr(0, text.find('\0'));
}

const char* LuaAPI::NativeUtf8FromString(std::string_view text) {
    const std::string_view passed = CheckText(text);
    NativeBuffer[passed.copy(NativeBuffer.data(), passed.size())] = '\0';
    return NativeBuffer.data();
}

} // namespace Vesk
