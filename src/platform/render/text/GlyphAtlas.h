#pragma once

#include "platform/render/text/DynamicFont.h"
#include "platform/render/text/FontFace.h"

namespace Vesk {

class Texture2D;

// Packs glyphs on shelves in a texture, which it doubles when they no longer fit.
class GlyphAtlas {
public:
    // Above this height, glyphs may not use the whole texture.
    static constexpr int kLargeGlyph = 64;

    GlyphAtlas();

    // None when the texture is at its largest and has no room.
    std::optional<Glyph> Add(const FontFace::Bitmap& bitmap);
    // Whether a glyph has been turned away since the last Clear.
    bool IsFull() const { return _full; }
    void Clear();

    Glyph Solid() const { return _solid; }
    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    Shelf* FindShelf(int width, int height);
    bool Grow();

    std::shared_ptr<Texture2D> _texture;
    std::vector<Shelf> _shelves;
    Glyph _solid;
    bool _full = false;
};

} // namespace Vesk
