#pragma once

#include <algorithm>
#include <cstddef>

namespace Vesk {

// What the program does when the system has no more memory for it, below the scripts' budget:
// it ends at once, with one line that says so and a status of its own, after saving what it can.
// Surviving a failed allocation wherever one may happen cannot be done soundly, and a graphics
// driver may not survive one at all.
class OutOfMemory {
public:
    // The status of a run that the system ran out of memory for.
    static constexpr int kExitStatus = 3;

    // Makes every failed allocation end the program, after the last rites, which run once, on
    // whichever thread ran out, and must neither lock nor allocate; they give false when something
    // could not be saved. Also keeps the C library's heaps per thread few, as a phone's memory
    // needs.
    static void Install(bool (*lastRites)() noexcept);
    [[noreturn]] static void End() noexcept;
};

// Gives a list room for a count of items ahead of need, growing by doubling, so that filling it
// later needs no memory.
template <typename List>
void ReserveAhead(List& list, std::size_t count) {
    if (count > list.capacity()) {
        list.reserve(std::max(2 * list.capacity(), count));
    }
}

} // namespace Vesk
