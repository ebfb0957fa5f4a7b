#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>

namespace Vesk {

// Sixteen bytes, such as a digest, as one ordered value.
struct UInt128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    // Each half is read little-endian, the high one first.
    static UInt128 Parse(std::span<const std::uint8_t, 16> byte16);
    // The bytes in the order that Parse took them.
    std::string ToHexString() const;

    auto operator<=>(const UInt128&) const = default;
};

} // namespace Vesk
