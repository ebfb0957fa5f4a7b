#include "harness/TestTable.h"

#include <lua.hpp>

#include <cstddef>
#include <limits>

// Lets a test run out of Lua's memory at any point of one call, to show what the call leaves.
namespace Vesk::Testing {
namespace {

struct FailingHeap {
    lua_Alloc allocate;
    void* heap;
    lua_Integer growthsLeft;
};

// Once the growths are spent, the heap is asked for more than any budget holds, so that it refuses
// as it does at the budget, and counts the refusal.
void* FailWhenSpent(void* context, void* block, std::size_t before, std::size_t size) {
    constexpr std::size_t kBeyondAnyBudget = std::numeric_limits<std::size_t>::max() / 2;
    auto& failing = *static_cast<FailingHeap*>(context);
    const bool grows = block == nullptr ? size > 0 : size > before;
    if (grows && failing.growthsLeft-- <= 0) {
        return failing.allocate(failing.heap, block, before, kBeyondAnyBudget);
    }
    return failing.allocate(failing.heap, block, before, size);
}

// Test:CallWithLuaGrowths(n, f, ...): calls f(...) in a protected call during which Lua's heap
// grows n times and then refuses; gives what pcall gives, the first result only.
int Lua_CallWithLuaGrowths(ILuaState& lua) {
    constexpr int kFunction = kFirstArgument + 1;
    lua_State* state = lua.GetLuaPtr();
    const lua_Integer growths = luaL_checkinteger(state, kFirstArgument);
    luaL_checktype(state, kFunction, LUA_TFUNCTION);
    const int arguments = lua_gettop(state) - kFunction;
    void* heap = nullptr;
    const lua_Alloc allocate = lua_getallocf(state, &heap);
    FailingHeap failing{.allocate = allocate, .heap = heap, .growthsLeft = growths};
    lua_setallocf(state, FailWhenSpent, &failing);
    const int status = lua_pcall(state, arguments, 1, 0);
    lua_setallocf(state, allocate, heap);
    lua_pushboolean(state, status == LUA_OK ? 1 : 0);
    lua_insert(state, -2);
    return 2;
}

const TestTable::Extension kHeapProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("CallWithLuaGrowths", Lua_CallWithLuaGrowths);
});

} // namespace
} // namespace Vesk::Testing
