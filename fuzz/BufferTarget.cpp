/*
 * Drives a BufferReader with calls that the fuzz input chooses. The last byte gives the buffer's
 * length, at most 255, the front of the input fills it, and the rest picks calls and arguments
 * until nothing remains. A call may refuse with Error, but it has to leave the position where it
 * was.
 */
#include "FuzzTarget.h"
#include "tools/files/BufferReader.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace Vesk::Fuzzing {
namespace {

void CallOnce(BufferReader& reader, FuzzedDataProvider& input) {
    // Small numbers land near the buffer's ends, and full ints reach the extremes.
    const auto number = [&] {
        return input.ConsumeBool() ? input.ConsumeIntegral<int>()
                                   : input.ConsumeIntegral<std::int8_t>();
    };
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        reader.ReadByte();
        break;
    case 1:
        reader.ReadUint16();
        break;
    case 2:
        reader.ReadInt();
        break;
    case 3:
        reader.Seek(number());
        break;
    case 4:
        reader.Reset(reader.GetBuffer(), number());
        break;
    default:
        std::vector<std::uint8_t> destination(input.ConsumeIntegral<std::uint8_t>());
        // Drawn in its own statement, since the order in which arguments are evaluated is
        // unspecified and an input has to replay the same way everywhere.
        const int offset = number();
        reader.ReadBytes(destination, offset, number());
    }
}

// The input is a buffer, and the calls to make on it.
void FuzzBufferReader(std::string_view bytes) {
    FuzzedDataProvider input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const auto buffer = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>());
    BufferReader reader;
    reader.Reset(buffer, 0);
    while (input.remaining_bytes() > 0) {
        const int position = reader.Tell();
        try {
            CallOnce(reader, input);
        } catch (const Error&) {
            if (reader.Tell() != position) {
                throw Error("a refused read moved the position");
            }
        }
    }
}

const FuzzTarget kBufferReader("buffer", FuzzBufferReader);

} // namespace
} // namespace Vesk::Fuzzing
