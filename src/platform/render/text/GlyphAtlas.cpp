/*
 * Packs glyph bitmaps side by side on shelves, which are stacked upwards in one alpha texture. Add
 * rounds the height to a shelf height, then lets FindShelf look for room and Grow enlarge the
 * texture until one succeeds or the other gives up. Growth leaves glyphs at their texels; Clear
 * forgets them all and puts the solid square back first.
 */
#include "platform/render/text/GlyphAtlas.h"

#include "platform/render/textures/Texture2D.h"

namespace Vesk {
namespace {

constexpr int kFirstSize = 512;
constexpr int kMaxSize = 4096;
// Keeps filtering from reaching into a neighbour.
constexpr int kGap = 1;
// Glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 4;
// Large glyphs end here, so that one huge text cannot crowd out all others.
constexpr int kLargeGlyphCeiling = kMaxSize / 4 * 3;
constexpr int kSolidSize = 4;

} // namespace

GlyphAtlas::GlyphAtlas()
    : _texture(std::make_shared<Texture2D>(kFirstSize, kFirstSize, PixelFormat::Alpha)) {
    _texture->SetWrap(TextureWrap::Clamp);
    Clear();
}

void GlyphAtlas::Clear() {
    std::ranges::fill(_texture->EditPixels().Bytes(), 0);
    _shelves.clear();
    _full = false;

    std::array<std::uint8_t, kSolidSize * kSolidSize> ink{};
    ink.fill(255);
    // Cannot come back empty: the shelves were just cleared, and the square needs a shelf of only
    // 8 rows.
    _solid = *Add({ink.data(), kSolidSize, kSolidSize, kSolidSize});
}

std::optional<Glyph> GlyphAtlas::Add(const FontFace::Bitmap& bitmap) {
    if (bitmap.width == 0 || bitmap.height == 0) {
        return Glyph{};
    }
    // Includes the gap and rounds up to a multiple of 4: bitmaps 16 to 19 high share shelves of
    // 20.
    const int shelfHeight = (bitmap.height + kGap + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* shelf = nullptr;
    while (!(shelf = FindShelf(bitmap.width + kGap, shelfHeight))) {
        if (!Grow()) {
            _full = true;
            return std::nullopt;
        }
    }
    // The bottom is measured from the baseline: top 15 and height 18 give -3, a glyph that reaches
    // below it.
    const Glyph glyph{shelf->usedWidth, shelf->y,    bitmap.width,
                      bitmap.height,    bitmap.left, bitmap.top - bitmap.height};
    shelf->usedWidth += glyph.width + kGap;

    Image& pixels = _texture->EditRows(glyph.y, glyph.height);
    // The bitmap starts with its top row and the texture with its bottom row, so the rows are
    // written in reverse.
    for (int row = 0; row < glyph.height; ++row) {
        std::copy_n(bitmap.coverage + row * bitmap.pitch, glyph.width,
                    pixels.Row(glyph.y + glyph.height - 1 - row).begin() + glyph.x);
    }
    return glyph;
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.usedWidth + width <= _texture->Width()) {
            return &shelf;
        }
    }
    const int y = _shelves.empty() ? kGap : _shelves.back().y + _shelves.back().height;
    // In a texture 4096 high, shelves above 64 stop at 3072, which leaves the top quarter to
    // smaller ones.
    const int ceiling =
        std::min(height > kLargeGlyph ? kLargeGlyphCeiling : kMaxSize, _texture->Height());
    if (y + height > ceiling || kGap + width > _texture->Width()) {
        return nullptr;
    }
    return &_shelves.emplace_back(Shelf{y, height, kGap});
}

bool GlyphAtlas::Grow() {
    const Image& old = _texture->Pixels();
    if (old.Height() >= kMaxSize) {
        return false;
    }
    // Sides double in turn: 512x512, 1024x512, 1024x1024, up to 4096x4096. The height grows last,
    // so it alone tells when the end is reached.
    const bool widen = old.Width() == old.Height();
    Image grown(old.Width() * (widen ? 2 : 1), old.Height() * (widen ? 1 : 2), PixelFormat::Alpha);
    for (int y = 0; y < old.Height(); ++y) {
        std::ranges::copy(old.Row(y), grown.Row(y).begin());
    }
    _texture->SetPixels(std::move(grown));
    return true;
}

} // namespace Vesk
