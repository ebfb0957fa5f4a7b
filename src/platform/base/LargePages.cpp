#include "platform/base/LargePages.h"

#include <algorithm>
#include <cstdint>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Vesk::LargePages {
namespace {

void* MapBytes(std::size_t size) {
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

// Maps twice the size and gives back what lies outside the aligned middle.
void* MapAligned() {
    auto* const mapped = static_cast<std::byte*>(MapBytes(2 * kRegionSize));
    if (mapped == nullptr) {
        return nullptr;
    }
    const auto address = reinterpret_cast<std::uintptr_t>(mapped);
    const std::size_t before = (kRegionSize - address % kRegionSize) % kRegionSize;
    if (before > 0) {
        munmap(mapped, before);
    }
    munmap(mapped + before + kRegionSize, kRegionSize - before);
    return mapped + before;
}

// How far the heap grows at a time once it is asked for large pages: untouched, it costs no memory.
// Setting it also fixes the size above which the C library maps a block of its own, at 128 KiB.
constexpr int kHeapStep = 32 << 20;

std::uintptr_t advisedHeapEnd = 0;

std::uintptr_t AlignUp(std::uintptr_t address) {
    return (address + kRegionSize - 1) / kRegionSize * kRegionSize;
}

} // namespace

void AdviseHeapGrowth() noexcept {
#ifdef MADV_HUGEPAGE
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (advisedHeapEnd == 0) {
        mallopt(M_TOP_PAD, kHeapStep);
        advisedHeapEnd = AlignUp(end);
        return;
    }
    const std::uintptr_t start = advisedHeapEnd;
    const std::uintptr_t alignedEnd = end / kRegionSize * kRegionSize;
    if (alignedEnd > start) {
        madvise(reinterpret_cast<void*>(start), alignedEnd - start, MADV_HUGEPAGE);
        advisedHeapEnd = alignedEnd;
    }
#endif
}

void* MapRegion() noexcept {
    void* region = MapAligned();
#ifdef MADV_HUGEPAGE
    if (region != nullptr) {
        // Only advice: a system without large pages, or without one free, maps small ones.
        madvise(region, kRegionSize, MADV_HUGEPAGE);
    }
#endif
    return region;
}

void UnmapRegion(void* region) noexcept {
    if (region != nullptr) {
        munmap(region, kRegionSize);
    }
}

} // namespace Vesk::LargePages
