/*
 * Keeps pixels in one byte array with the bottom row first, reads PNG and JPEG into it and writes
 * PNG. Decode goes from cheap checks to costly work: the side claimed in the header, the
 * completeness of the file, the decoder's own reading of the size, the caller's check, and then
 * the pixels. The stb libraries put the top row first, so Decode and EncodePng both flip. Pixel
 * and row access goes through Offset, which holds the memory layout.
 */
#include "platform/render/textures/Image.h"

#include "platform/base/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

namespace Vesk {
namespace {

// Takes 64 bits so that a PNG's unsigned 32-bit side cannot turn negative and pass.
void CheckSide(std::int64_t side) {
    if (side > Image::kMaxSize) {
        throw Error("an image may be {} pixels a side, not {}", Image::kMaxSize, side);
    }
}

int CheckedSize(int size) {
    CheckSide(size);
    return std::max(size, 1);
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    // The unsigned type keeps bytes above 0x7F from being sign-extended. Bytes 01 02 give 1 * 256
    // + 2 = 258.
    for (const unsigned char byte : bytes.substr(offset, count)) {
        value = value << CHAR_BIT | byte;
    }
    return value;
}

// A JPEG is a chain of segments, each a marker and a length that counts itself; the frame's start
// holds the precision, the height and the width.
std::optional<std::uint32_t> ClaimedJpegSide(std::string_view bytes) {
    constexpr std::size_t kMarkerSize = 2;
    constexpr std::size_t kFrameStartSize = kMarkerSize + 7;
    std::size_t offset = kMarkerSize;
    // A step needs 9 bytes, enough to read the height at 5 and the width at 7 without leaving the
    // data.
    while (offset + kFrameStartSize <= bytes.size() &&
           static_cast<unsigned char>(bytes[offset]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(bytes[offset + 1]);
        // C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions).
        const bool startsFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            return std::max(BigEndian(bytes, offset + 5, 2), BigEndian(bytes, offset + 7, 2));
        }
        // A length of 16 moves on by 18, as the marker is not counted. Even a length of 0 moves on
        // by 2, so the loop ends.
        offset += kMarkerSize + BigEndian(bytes, offset + kMarkerSize, 2);
    }
    return std::nullopt;
}

// The larger side that the header claims. Read here, since the decoder refuses a large image as
// if it were no image at all.
std::optional<std::uint32_t> ClaimedSide(std::string_view bytes) {
    constexpr std::size_t kPngSidesOffset = 16;
    constexpr std::size_t kSideSize = 4;
    // The width stands at 16, after the signature (8), the first chunk's length (4) and its type
    // (4); the height follows at 20.
    if (bytes.starts_with("\x89PNG") && bytes.size() >= kPngSidesOffset + 2 * kSideSize) {
        return std::max(BigEndian(bytes, kPngSidesOffset, kSideSize),
                        BigEndian(bytes, kPngSidesOffset + kSideSize, kSideSize));
    }
    return bytes.starts_with("\xFF\xD8") ? ClaimedJpegSide(bytes) : std::nullopt;
}

// The decoder sets aside what a chunk claims before it looks whether the file holds that much.
bool HasWholePngChunks(std::string_view bytes) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kFieldSize = 4; // of a chunk's length, its type and its checksum
    std::uint64_t offset = kSignatureSize;
    while (offset + 2 * kFieldSize <= bytes.size()) {
        if (bytes.substr(offset + kFieldSize, kFieldSize) == "IEND") {
            return true;
        }
        // The length covers the data alone, so length, type and checksum add 12: a first chunk of
        // 13 bytes leads from 8 to 33. A length beyond the file ends the loop without the end
        // chunk.
        offset += BigEndian(bytes, offset, kFieldSize) + 3 * kFieldSize;
    }
    return false;
}

// The decoder fills in what a cut-off JPEG lacks, so the end mark is looked for here.
bool IsWholePngOrJpeg(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8")) {
        // Searching from the last start of scan passes over the end mark of an embedded preview
        // before it. Without a scan, rfind gives npos and the search fails, as it should.
        return bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) != std::string_view::npos;
    }
    return bytes.starts_with("\x89PNG") && HasWholePngChunks(bytes);
}

} // namespace

// Offset reads the width and the format, so the bytes must be declared, and thus initialized,
// after them.
Image::Image(int width, int height, PixelFormat format)
    : _width(CheckedSize(width)),
      _height(CheckedSize(height)),
      _format(format),
      _bytes(Offset(0, _height)) {}

Image Image::Decode(std::string_view bytes, void (*check)(std::size_t bytes)) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // The decoder takes the length as an int.
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    // Comes before the test for completeness, so that an oversized image is reported as such. No
    // claim counts as 0 and passes.
    CheckSide(ClaimedSide(bytes).value_or(0));
    int width = 0;
    int height = 0;
    if (!IsWholePngOrJpeg(bytes) || !stbi_info_from_memory(data, size, &width, &height, nullptr)) {
        throw Error("not a PNG or JPEG image, or one that is cut short");
    }
    // Covers files whose header gave no claim above, now with the size that the decoder found.
    CheckedSize(std::max(width, height));
    if (check != nullptr) {
        // Counts 4 bytes a pixel whatever the file stores, since decoding always asks for RGBA:
        // 1000x500 gives 2,000,000.
        check(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
              static_cast<std::size_t>(PixelFormat::Rgba));
    }
    // The pointer frees the decoder's memory also when a later line throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &width, &height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!pixels || width < 1 || height < 1) {
        throw Error("the image is damaged or cut short");
    }
    Image image(width, height);
    std::copy_n(pixels.get(), image._bytes.size(), image._bytes.begin());
    image.FlipVertically();
    return image;
}

std::string Image::EncodePng() const {
    Image topFirst = *this;
    topFirst.FlipVertically();
    // The encoder passes the string back as a plain pointer and may deliver the file in several
    // pieces.
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
    };
    std::string file;
    // The format's value serves as the channel count, so an Alpha image is written as greyscale.
    // The final 0 says that rows follow each other without padding.
    if (!stbi_write_png_to_func(append, &file, _width, _height, static_cast<int>(_format),
                                topFirst._bytes.data(), 0)) {
        throw Error("the image cannot be encoded");
    }
    return file;
}

std::span<std::uint8_t> Image::Row(int y) {
    // A row outside gives the nearest one: -1 gives row 0.
    return Bytes().subspan(Offset(0, std::clamp(y, 0, _height - 1)), Offset(0, 1));
}

std::span<const std::uint8_t> Image::Row(int y) const {
    return Bytes().subspan(Offset(0, std::clamp(y, 0, _height - 1)), Offset(0, 1));
}

Color Image::Pixel(int x, int y) const {
    const std::uint8_t* pixel =
        &_bytes[Offset(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1))];
    if (_format == PixelFormat::Alpha) {
        return Color::FromBytes(255, 255, 255, pixel[0]);
    }
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const auto channels = color.ToBytes();
    // Takes the last channels: all four for Rgba, just the alpha for Alpha.
    std::copy(channels.end() - static_cast<int>(_format), channels.end(), &_bytes[Offset(x, y)]);
}

void Image::Fill(Color color) {
    for (int x = 0; x < _width; ++x) {
        SetPixel(x, 0, color);
    }
    // Copies the finished first row, which spares converting the color for every pixel.
    for (int y = 1; y < _height; ++y) {
        std::ranges::copy(Row(0), Row(y).begin());
    }
}

void Image::FlipVertically() {
    std::vector<std::uint8_t> spare(Offset(0, 1));
    // With 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
    for (int low = 0, high = _height - 1; low < high; ++low, --high) {
        std::ranges::copy(Row(low), spare.begin());
        std::ranges::copy(Row(high), Row(low).begin());
        std::ranges::copy(spare, Row(high).begin());
    }
}

std::size_t Image::Offset(int x, int y) const {
    // In an Rgba image 10 wide, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92. Offset(0, 1) is thus
    // the length of a row, and Offset(0, height) that of the image.
    return (static_cast<std::size_t>(y) * _width + x) * static_cast<std::size_t>(_format);
}

} // namespace Vesk
