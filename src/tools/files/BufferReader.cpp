#include "tools/files/BufferReader.h"

#include <algorithm>

namespace Vesk {

void BufferReader::Reset(std::span<const std::uint8_t> buffer, int offset) {
    m_buffer = buffer;
    m_nOffset = offset;
}

void BufferReader::ReadBytes(std::span<std::uint8_t> destination, int offset, int length) {
    const std::span<std::uint8_t> target = CheckedRange(destination, offset, length);
    std::ranges::copy(Advance(length), target.begin());
}

std::uint32_t BufferReader::ReadLittleEndian(int size) {
    const std::span<const std::uint8_t> bytes = Advance(size);
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

} // namespace Vesk
