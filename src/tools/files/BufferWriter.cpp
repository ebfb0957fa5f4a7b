#include "tools/files/BufferWriter.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <bit>

namespace Vesk {
namespace {

void PutLittleEndian(std::span<std::uint8_t> bytes, std::uint64_t value) {
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

} // namespace

void BufferWriter::Reset(std::span<std::uint8_t> buffer, int offset) {
    if (buffer.data() != nullptr) {
        m_buffer = buffer;
    }
    m_nOffset = offset;
}

void BufferWriter::WriteByte(std::uint8_t value) {
    PutLittleEndian(Advance(sizeof(value)), value);
}

void BufferWriter::WriteUint16(std::uint16_t value) {
    PutLittleEndian(Advance(sizeof(value)), value);
}

void BufferWriter::WriteInt(std::int32_t value) {
    PutLittleEndian(Advance(sizeof(value)), value);
}

void BufferWriter::WriteNumber(double value) {
    PutLittleEndian(Advance(sizeof(value)), std::bit_cast<std::uint64_t>(value));
}

void BufferWriter::WriteChar8(std::string_view text) {
    const std::u16string units = Text::ToUtf16(text);
    std::ranges::transform(units, Advance(std::ssize(units)).begin(),
                           [](char16_t unit) { return static_cast<std::uint8_t>(unit); });
}

void BufferWriter::WriteChar8(double value) {
    WriteChar8(Text::FormatDouble(value));
}

void BufferWriter::WriteChar8(int value) {
    WriteChar8(std::to_string(value));
}

void BufferWriter::WriteBytes(std::span<const std::uint8_t> source, int offset, int length) {
    const std::span<const std::uint8_t> bytes = CheckedRange(source, offset, length);
    std::ranges::copy(bytes, Advance(length).begin());
}

void BufferWriter::WriteIntes(std::span<const std::int32_t> source, int offset, int count) {
    const std::span<const std::int32_t> values = CheckedRange(source, offset, count);
    CheckedRange(m_buffer, m_nOffset, static_cast<std::int64_t>(values.size_bytes()));
    for (const std::int32_t value : values) {
        WriteInt(value);
    }
}

} // namespace Vesk
