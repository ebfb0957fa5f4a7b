#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Asking the cache for memory ahead of reading it. A request changes nothing a program can see,
// and may name memory that is gone or was never there.
namespace Vesk::Prefetch {

constexpr std::size_t kLine = 64;

inline void ForReading(const void* address) {
    __builtin_prefetch(address, 0);
}

inline void ForWriting(const void* address) {
    __builtin_prefetch(address, 1);
}

// Every cache line of a stretch of memory, which may reach past the end of an object. Counted as
// a number, since a pointer may not point there.
inline void Bytes(const void* start, std::size_t size) {
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    if (address == 0 || size == 0) {
        return;
    }
    const std::uintptr_t last = (address + size - 1) & ~(kLine - 1);
    for (std::uintptr_t line = address & ~(kLine - 1); line <= last; line += kLine) {
        ForReading(reinterpret_cast<const void*>(line));
    }
}

template <typename T>
void Lines(std::span<const T> items) {
    Bytes(items.data(), items.size_bytes());
}

} // namespace Vesk::Prefetch
