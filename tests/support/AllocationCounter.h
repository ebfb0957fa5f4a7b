#pragma once

#include <cstddef>

namespace Vesk::Testing {

// Counts this thread's C++ allocations from its construction on, under the sanitizers too,
// with the blocks taken from the pool of scene objects and components.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t _start;
};

} // namespace Vesk::Testing
