/*
 * Compares method calls, property reads and property writes from Lua through the host's binding
 * with the same loops served by handwritten C functions. Script builds the bound object in either
 * form and keeps the compiled loop on the Lua stack, Timed turns it into a benchmark, and
 * AllocationsInCalls counts what all three loops allocate through the binding.
 */
#include "host/binding/LuaBinding.h"
#include "host/binding/LuaObject.h"
#include "host/lua/LuaContex.h"
#include "support/AllocationCounter.h"
#include "support/Comparison.h"

#include <lua.hpp>

// The floor is the same proxy protocol, written by hand against the C API: a checked handle, a
// method table tried in Lua, and a hashed key.
namespace Vesk::Benchmarks {
namespace {

constexpr const char* kCall = "for i = 1, 1000 do proxy:SetLocalPosition(i, 2, 3) end";
constexpr const char* kRead = "for i = 1, 1000 do assert(proxy.layer == 0) end";
constexpr const char* kWrite = "for i = 1, 1000 do proxy.layer = 0 end";

// Turns the proxy table at index 1 into its object through the handle stored in it. The pop
// matters to WriteByHand, whose lua_rawset expects the key and value on top of the stack.
SceneObject& Self(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    lua_rawgeti(state, 1, nLuaRefName);
    Object* object = Object::Resolve(std::bit_cast<Handle>(lua_touserdata(state, -1)));
    lua_pop(state, 1);
    return Require(Cast<LuaObject>(object)).Owner();
}

bool IsLayerKey(lua_State* state) {
    static const std::unordered_map<std::string_view, int> keys = {
        {"layer", 0}, {"name", 1}, {"tag", 2}, {"active", 3}, {"position", 4}, {"scale", 5}};
    const auto found = keys.find(luaL_checkstring(state, 2));
    return found != keys.end() && found->second == 0;
}

int SetPositionByHand(lua_State* state) {
    Self(state).SetLocalPosition(
        Vector3(lua_tonumber(state, 2), lua_tonumber(state, 3), lua_tonumber(state, 4)));
    return 0;
}

int ReadByHand(lua_State* state) {
    const SceneObject& self = Self(state);
    IsLayerKey(state) ? lua_pushinteger(state, self.Layer()) : lua_pushnil(state);
    return 1;
}

int WriteByHand(lua_State* state) {
    SceneObject& self = Self(state);
    // For another key, the raw set stores the value in the proxy table itself and does not call a
    // metamethod again.
    IsLayerKey(state) ? self.SetLayer(static_cast<int>(lua_tointeger(state, 3)))
                      : lua_rawset(state, 1);
    return 0;
}

// A bound object as the global `proxy`, and the loop as a compiled function.
class Script {
public:
    Script(const char* loop, bool byHand) {
        LuaObject::RegistClass<LuaObject>(_lua);
        _lua.Push(LuaObject::MakeVisible(SceneObject::Create("Box")));
        _lua.SetGlobal("proxy");
        if (byHand) {
            lua_register(_lua.GetLuaPtr(), "__NativeMetaReader", ReadByHand);
            lua_register(_lua.GetLuaPtr(), "write", WriteByHand);
            lua_register(_lua.GetLuaPtr(), "set", SetPositionByHand);
            _context.DoString("proxy.__newindex = write __NativeObject.SetLocalPosition = set");
        }
        // The chunk returns the loop as a function, which stays on top of the stack for Run. Its
        // locals become upvalues, so the loop does not look up globals in each round.
        _context.DoString(
            fmt::format("local proxy, assert = proxy, assert return function() {} end", loop));
    }

    void Run() {
        // The call consumes the function, so a copy is called and the original stays for the next
        // run.
        _lua.PushValue(-1);
        _lua.Call(0, 0);
    }

private:
    LuaContex _context;
    // Bound from _context, which therefore has to be declared first.
    ILuaState& _lua = *_context.Lua();
};

auto Timed(const char* loop, bool byHand) {
    return [=](benchmark::State& state) {
        Script script(loop, byHand);
        for (auto _ : state) {
            script.Run();
        }
    };
}

double AllocationsInCalls() {
    Script script(fmt::format("{} {} {}", kCall, kRead, kWrite).c_str(), false);
    // A first run outside the count, so that only what repeated calls allocate is counted.
    script.Run();
    const Testing::AllocationCounter allocations;
    script.Run();
    return static_cast<double>(allocations.Count());
}

VESK_COMPARISON("1,000 Lua method calls", Timed(kCall, false), Timed(kCall, true), 1.25);
VESK_COMPARISON("1,000 Lua property reads", Timed(kRead, false), Timed(kRead, true), 1.25);
VESK_COMPARISON("1,000 Lua property writes", Timed(kWrite, false), Timed(kWrite, true), 1.25);
VESK_COUNT("allocations in calls from Lua", AllocationsInCalls, 0);

} // namespace
} // namespace Vesk::Benchmarks
