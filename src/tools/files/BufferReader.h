#pragma once

#include "tools/files/BufferCursor.h"

namespace Vesk {

// Reads little-endian values from the caller's bytes.
class BufferReader : public BufferCursor<const std::uint8_t> {
public:
    void Reset(std::span<const std::uint8_t> buffer, int offset);
    void Clear() { Reset({}, 0); }
    std::span<const std::uint8_t> GetBuffer() const { return m_buffer; }

    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    std::uint16_t ReadUint16() { return Read<std::uint16_t>(); }
    std::int32_t ReadInt() { return Read<std::int32_t>(); }
    void ReadBytes(std::span<std::uint8_t> destination, int offset, int length);

private:
    template <typename Integer>
    Integer Read() {
        return static_cast<Integer>(ReadLittleEndian(sizeof(Integer)));
    }
    std::uint32_t ReadLittleEndian(int size);
};

} // namespace Vesk
