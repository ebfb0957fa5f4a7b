#pragma once

#include "platform/widgets/text/TextLayout.h"

#include <optional>

namespace Vesk {

class UISpriteEmotion;

// Scripts know these by number.
enum class TextEffect { None, Shadow, Outline };

VESK_ENUM_NAMES(TextEffect, None, Shadow, Outline)

// How a laid-out text is coloured in.
struct TextPaint {
    struct Gradient {
        Color top;
        Color bottom;
    };

    Color tint = Color::kWhite;
    std::optional<Gradient> gradient{};
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::kBlack;
    Vector2 effectDistance{1, 1};
    // Glyphs are rendered for this density and placed on its grid, which keeps them sharp.
    float pixelsPerUnit = 1;
    // Only what starts before this offset is drawn.
    std::size_t revealed = std::string_view::npos;
    // Takes the symbols of a dynamic font. Without it they only take up room.
    UISpriteEmotion* spriteEmo = nullptr;
};

// Turns a layout into quads, in the layout's space. A dynamic font's texture coordinates are in
// texels, so that they outlast the texture's growth.
class TextPrinter {
public:
    static constexpr std::size_t kMaxGlyphs = 16384;
    // A glyph, its underline and its line through.
    static constexpr std::size_t kMostQuadsPerCharacter = 3;

    // How many times an effect prints the text, the text itself included: at most, for an outline,
    // whose thickness depends on the screen.
    static std::size_t MostCopies(TextEffect effect);

    // The text and settings are those that the layout was built from.
    static void Print(UIGeometry& geometry, std::string_view text, const TextSettings& settings,
                      const TextLayout& layout, const TextPaint& paint);

private:
    TextPrinter(UIGeometry& geometry, const TextSettings& settings, const TextPaint& paint);

    void PrintLines(std::string_view text, const TextLayout& layout);
    void PrintCharacter(const TextLayout::Item& item, Vector2 pen);
    void PrintDynamicGlyph(const TextLayout::Item& item, Vector2 pen, float scale);
    void PrintBitmapGlyph(const TextLayout::Item& item, Vector2 pen, float scale);
    void PrintRule(const TextLayout::Item& item, Vector2 pen, float drop);
    void PrintSymbol(const UISpriteData& sprite, const TextLayout::Item& item, Vector2 pen);
    void AddInk(const UIEdges& place, const UIEdges& uv, const TextLayout::Look& look);
    Vector2 EffectShift() const;
    std::size_t EffectCopies() const;
    void Reserve(const TextLayout& layout);
    std::size_t QuadsOf(const TextLayout& layout) const;
    void AddEffect(std::size_t firstVertex);
    ColorBytes InkBytes(const Color& color) const;
    float Snap(float units) const;

    UIGeometry& _geometry;
    const TextSettings& _settings;
    const TextPaint& _paint;
    float _lineTop = 0;
};

} // namespace Vesk
