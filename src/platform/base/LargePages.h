#pragma once

#include <cstddef>

namespace Vesk::LargePages {

// Memory that a crowd walks through in every frame spans more pages than the processor keeps
// translations of, and each miss there costs a walk of the page tables. A region is asked to be
// backed by pages of this size where the system has them, and is ordinary memory where not.
constexpr std::size_t kRegionSize = std::size_t{2} << 20;

// A region of kRegionSize bytes, aligned to its size, zeroed; null when none can be mapped.
void* MapRegion() noexcept;
void UnmapRegion(void* region) noexcept;

} // namespace Vesk::LargePages
