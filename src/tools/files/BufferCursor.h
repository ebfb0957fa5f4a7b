#pragma once

#include "platform/base/Error.h"

#include <cstdint>
#include <span>

namespace Vesk {

// That part of the items. Throws unless all of it lies inside them.
template <typename T>
std::span<T> CheckedRange(std::span<T> items, std::int64_t offset, std::int64_t count) {
    if (offset < 0 || count < 0 || offset + count > std::ssize(items)) {
        throw Error("{} items at {} do not lie inside a buffer of {}", count, offset, items.size());
    }
    return items.subspan(offset, count);
}

// A position in the caller's bytes: what BufferReader and BufferWriter share.
template <typename Byte>
class BufferCursor {
public:
    int Tell() const { return m_nOffset; }
    void Seek(int position) { m_nOffset = position; }

protected:
    // The next bytes. Past the end it throws, and the position stays.
    std::span<Byte> Advance(std::int64_t count) {
        const std::span<Byte> bytes = CheckedRange(m_buffer, m_nOffset, count);
        m_nOffset += static_cast<int>(count);
        return bytes;
    }

    int m_nOffset = 0;
    std::span<Byte> m_buffer;
};

} // namespace Vesk
