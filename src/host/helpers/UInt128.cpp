/*
 * Packs sixteen bytes into two integers and prints them as hex, using the same shifts both ways to
 * keep the byte order.
 */
#include "host/helpers/UInt128.h"

#include <fmt/core.h>

namespace Vesk {
namespace {

constexpr int kHalfSize = sizeof(std::uint64_t);

} // namespace

UInt128 UInt128::Parse(std::span<const std::uint8_t, 16> byte16) {
    UInt128 value;
    for (int i = 0; i < kHalfSize; ++i) {
        // Leading bytes 01 02 followed by zeros make high 0x0201, printed as 0102 and zeros.
        value.high |= std::uint64_t{byte16[i]} << (8 * i);
        value.low |= std::uint64_t{byte16[kHalfSize + i]} << (8 * i);
    }
    return value;
}

std::string UInt128::ToHexString() const {
    std::string digits;
    for (const std::uint64_t half : {high, low}) {
        for (int i = 0; i < kHalfSize; ++i) {
            digits += fmt::format("{:02x}", (half >> (8 * i)) & 0xff);
        }
    }
    return digits;
}

} // namespace Vesk
