#include "platform/core/ScriptHeap.h"

#include "platform/base/AllocationFaults.h"
#include "platform/base/OutOfMemory.h"
#include "platform/base/ScriptMemory.h"

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>

namespace Vesk {
namespace {

// Lua runs on the main thread alone.
std::uint64_t refusals = 0;

// Lua's allocation function. Without a block, the old size is a type, not a size. Past the
// budget it refuses, and Lua raises "not enough memory"; a system with no more ends the program.
void* Reallocate(void*, void* block, std::size_t oldSize, std::size_t newSize) {
    const std::size_t held = block != nullptr ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        ScriptMemory::ResizeScript(held, 0);
        return nullptr;
    }
    if (newSize > held && (!ScriptMemory::ScriptMayGrow(newSize - held) ||
                           AllocationFaults::Fail(AllocationFaults::Site::Heap))) {
        ++refusals;
        return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    if (moved == nullptr && newSize > held) {
        OutOfMemory::End();
    }
    // Lua counts on a smaller block never failing; the larger one then stays.
    ScriptMemory::ResizeScript(held, newSize);
    return moved != nullptr ? moved : block;
}

} // namespace

void ScriptHeap::SetBudget(std::size_t bytes) {
    ScriptMemory::SetBudget(bytes);
}

std::size_t ScriptHeap::Budget() {
    return ScriptMemory::Budget();
}

std::size_t ScriptHeap::Used() {
    return ScriptMemory::ScriptBytes();
}

std::uint64_t ScriptHeap::Refusals() {
    return refusals;
}

lua_State* ScriptHeap::NewState() {
    lua_State* state = lua_newstate(Reallocate, nullptr);
    if (state != nullptr) {
        lua_atpanic(state, [](lua_State* panicking) -> int { Panic(panicking); });
    }
    return state;
}

void ScriptHeap::Panic(lua_State* state) noexcept {
    // Without converting the message, which could need memory.
    const char* message = lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "";
    std::fflush(stdout);
    std::fprintf(stderr, "error: Lua Panic %s\n", message);
    std::abort();
}

} // namespace Vesk
