#pragma once

#include "tools/files/BufferCursor.h"

#include <string_view>

namespace Vesk {

// Writes little-endian values into the caller's bytes.
class BufferWriter : public BufferCursor<std::uint8_t> {
public:
    // Given no buffer, it keeps the one that it has.
    void Reset(std::span<std::uint8_t> buffer, int offset);
    std::span<std::uint8_t> Buf() const { return m_buffer; }

    void WriteByte(std::uint8_t value);
    void WriteUint16(std::uint16_t value);
    void WriteInt(std::int32_t value);
    void WriteNumber(double value);

    // The low byte of each UTF-16 unit of the text, with no length and no terminator.
    void WriteChar8(std::string_view text);
    void WriteChar8(double value);
    void WriteChar8(int value);

    void WriteBytes(std::span<const std::uint8_t> source, int offset, int length);
    void WriteIntes(std::span<const std::int32_t> source, int offset, int count);
};

} // namespace Vesk
