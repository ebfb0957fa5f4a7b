#pragma once

#include "platform/base/Asset.h"
#include "platform/base/EnumNames.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vesk {

class FontFace;
class GlyphAtlas;
class Texture;

// Scripts know these by number; they are also flags.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

VESK_ENUM_NAMES(FontStyle, Normal, Bold, Italic, BoldAndItalic)

// A rendered character. All in texels; y runs upwards.
struct Glyph {
    int x = 0; // of its bottom left corner in the font's texture
    int y = 0;
    int width = 0; // 0 for a blank
    int height = 0;
    int left = 0; // of that corner from the pen, which is on the baseline
    int bottom = 0;
};

// An outline font that renders glyphs into one texture as they are asked for. The texture grows
// without moving them, so texel coordinates stay valid until Generation() changes.
class DynamicFont : public Asset {
public:
    // Larger text is drawn by magnifying glyphs of this size.
    static constexpr int kMaxRenderSize = 256;

    explicit DynamicFont(std::shared_ptr<FontFace> face);
    ~DynamicFont() override;

    // Throws when the bytes are no font.
    static std::shared_ptr<DynamicFont> FromBytes(std::string bytes);
    // The first of the families that is installed, else the system's nearest. Shared by its users.
    static std::shared_ptr<DynamicFont> FromSystem(std::span<const std::string> families);
    // A plain face with Latin and Chinese characters.
    static std::shared_ptr<DynamicFont> Default();

    // How far the pen moves. It is proportional to the size, so layouts agree on every screen.
    float Advance(char32_t character, float size, FontStyle style);
    // The distance down to the baseline in a line as high as the size.
    float Baseline(float size) const;

    // A character that no installed font has is drawn as the font's own sign for that.
    Glyph Render(char32_t character, int size, FontStyle style);
    // Renders ahead of need.
    void RenderAll(std::string_view text, int size, FontStyle style);
    // A fully covered area, for drawing lines.
    Glyph SolidGlyph() const;

    // Coverage in one channel, with all that has been rendered so far.
    std::shared_ptr<Texture> GetTexture() const;
    // Changes when the full texture was emptied to make room: render the glyphs again.
    int Generation() const { return _generation; }

private:
    struct Character {
        FontFace* face;
        unsigned index;
        float advance; // at size 1
    };

    const Character& Find(char32_t character);
    bool MakeRoom();

    std::shared_ptr<FontFace> _face;
    std::unique_ptr<GlyphAtlas> _atlas;
    std::unordered_map<char32_t, Character> _characters;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    int _generation = 0;
    std::optional<std::int64_t> _emptiedInFrame;
};

} // namespace Vesk
