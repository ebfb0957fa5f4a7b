#pragma once

#include <cstddef>
#include <cstdint>

struct lua_State;

namespace Vesk {

// The memory of the Lua states. Past its budget an allocation fails, and Lua raises "not enough
// memory" in the script that asked, so that a greedy script cannot take what the host needs.
class ScriptHeap {
public:
    // A phone's share for scripts.
    static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

    // For the states that exist and those made later.
    static void SetBudget(std::size_t bytes);
    static std::size_t Budget();
    // What the states hold now.
    static std::size_t Used();
    // How many allocations have been refused so far, for the budget or by the system.
    static std::uint64_t Refusals();

    // A state on this heap, without libraries; null when even that does not fit.
    static lua_State* NewState();
};

} // namespace Vesk
