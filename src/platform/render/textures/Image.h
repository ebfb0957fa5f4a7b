#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk {

// The value is the number of bytes a pixel. Alpha pixels read as white with that alpha.
enum class PixelFormat { Alpha = 1, Rgba = 4 };

// Pixels in memory, the bottom row first.
class Image {
public:
    static constexpr int kMaxSize = 8192;

    // All clear. A size below 1 becomes 1; one above kMaxSize throws.
    Image(int width, int height, PixelFormat format = PixelFormat::Rgba);

    // From PNG or JPEG. Throws for damaged data. Before any pixel is decoded, the header's size
    // is put to the check, which may throw instead: the bytes that the image's pixels take.
    static Image Decode(std::string_view bytes, void (*check)(std::size_t bytes) = nullptr);
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }

    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    std::span<std::uint8_t> Row(int y);
    std::span<const std::uint8_t> Row(int y) const;

    // Reading outside gives the nearest pixel; writing outside does nothing.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    void FlipVertically();

private:
    std::size_t Offset(int x, int y) const;

    int _width;
    int _height;
    PixelFormat _format;
    std::vector<std::uint8_t> _bytes;
};

} // namespace Vesk
