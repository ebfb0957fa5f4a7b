#include "platform/core/ScriptHeap.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdlib>

namespace Vesk {
namespace {

// Lua runs on the main thread alone.
std::size_t budget = ScriptHeap::kDefaultBudget;
std::size_t used = 0;
std::uint64_t refusals = 0;

void* Refuse() {
    ++refusals;
    return nullptr;
}

// Lua's allocation function. Without a block, the old size is a type, not a size.
void* Reallocate(void*, void* block, std::size_t oldSize, std::size_t newSize) {
    const std::size_t held = block != nullptr ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        used -= held;
        return nullptr;
    }
    const std::size_t room = budget - std::min(used, budget);
    if (newSize > held && newSize - held > room) {
        return Refuse();
    }
    void* moved = std::realloc(block, newSize);
    if (moved == nullptr && newSize > held) {
        return Refuse();
    }
    // Lua counts on a smaller block never failing; the larger one then stays.
    used = used - held + newSize;
    return moved != nullptr ? moved : block;
}

} // namespace

void ScriptHeap::SetBudget(std::size_t bytes) {
    budget = bytes;
}

std::size_t ScriptHeap::Budget() {
    return budget;
}

std::size_t ScriptHeap::Used() {
    return used;
}

std::uint64_t ScriptHeap::Refusals() {
    return refusals;
}

lua_State* ScriptHeap::NewState() {
    lua_State* state = lua_newstate(Reallocate, nullptr);
    if (state != nullptr) {
        lua_atpanic(state, [](lua_State* panicking) {
            lua_writestringerror("PANIC: unprotected error in call to Lua API (%s)\n",
                                 lua_tostring(panicking, -1));
            return 0;
        });
    }
    return state;
}

} // namespace Vesk
