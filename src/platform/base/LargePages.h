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

// Asks for large pages in what the C library's heap has grown by since the last call, and has the
// heap grow by large steps from then on, so that the next steps are asked for before they are
// touched. For a program that has come to hold a crowd.
void AdviseHeapGrowth() noexcept;

} // namespace Vesk::LargePages
