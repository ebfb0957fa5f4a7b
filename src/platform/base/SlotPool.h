#pragma once

#include "platform/base/Sanitizers.h"

#include <cstddef>

namespace Vesk {

// Memory for what comes and goes in crowds: scene objects and components. Blocks of one size are
// carved from large chunks, so that they stay out of the C library's bins, objects made together
// lie together, and giving a block back costs a few stores. Beyond the first few, chunks come from
// regions of large pages, so that walking a crowd costs fewer misses of the processor's page
// translations. An empty chunk serves blocks of any size again; one that stays empty for a second's
// worth of frames goes back to where it came from, and a region none of whose chunks is held goes
// back to the system. Under the address sanitizer each block is the C library's own, so that a use
// after free is still caught. Main thread only, as the objects are.
class SlotPool {
public:
#ifdef VESK_CHECKS_ADDRESSES
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
    static constexpr std::size_t kCacheLine = 64;
    // How many calls of ReleaseIdle an empty chunk outlasts: a second at 60 frames a second, so
    // that the objects of a level loaded after another are made in memory the program has.
    static constexpr unsigned kFramesIdle = 60;

    // The alignment is a power of two, at most kCacheLine for a block from a chunk; any larger
    // block or alignment is the C library's.
    static void* Take(std::size_t size, std::size_t alignment);
    // With the size and alignment it was taken with.
    static void Give(void* block, std::size_t size, std::size_t alignment) noexcept;

    // Once a frame: gives back the chunks that have stayed empty long enough.
    static void ReleaseIdle();

    // The blocks this thread has taken, from chunks or not, so that counts of allocations see them.
    static std::size_t TakenCount();
    // The chunks held now.
    static std::size_t ChunkCount();
    // The regions of large pages mapped now, from which chunks come once there are many.
    static std::size_t RegionCount();
};

} // namespace Vesk
