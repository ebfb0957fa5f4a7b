#pragma once

#include "platform/base/ScriptMemory.h"

#include <cstddef>
#include <cstdint>

struct lua_State;

namespace Vesk {

// The memory of the Lua states. Their heap and what the scripts make share one budget
// (ScriptMemory); past it an allocation fails, and Lua raises "not enough memory" in the script
// that asked, so that a greedy script cannot take what the host needs.
class ScriptHeap {
public:
    // A phone's share for scripts.
    static constexpr std::size_t kDefaultBudget = ScriptMemory::kDefaultBudget;

    // For the states that exist and those made later.
    static void SetBudget(std::size_t bytes);
    static std::size_t Budget();
    // What the states hold now.
    static std::size_t Used();
    // How many allocations have been refused for the budget so far.
    static std::uint64_t Refusals();

    // A state on this heap, without libraries; null when even that does not fit. Its panic
    // handler is Panic.
    static lua_State* NewState();
    // Lua reached outside every protected call, which leaves it no way back that is sound: says so
    // and ends the program.
    [[noreturn]] static void Panic(lua_State* state) noexcept;
};

} // namespace Vesk
