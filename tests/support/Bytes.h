#pragma once

#include <cstdint>
#include <string>

namespace Vesk::Testing {

// The low bytes of a number, for building files by hand.
inline std::string LittleEndian(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

} // namespace Vesk::Testing
