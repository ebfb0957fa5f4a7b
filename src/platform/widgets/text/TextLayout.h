#pragma once

#include "platform/render/text/DynamicFont.h"
#include "platform/widgets/core/UIGeometry.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace Vesk {

class UIFont;
struct BitmapFont;
struct UISpriteData;

// Scripts know these by number.
enum class TextAlignment { Automatic, Left, Center, Right, Justified };

VESK_ENUM_NAMES(TextAlignment, Automatic, Left, Center, Right, Justified)

struct TextSettings {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr int kMaxFontSize = 1024;

    // Without a font of either kind there is no text.
    DynamicFont* dynamicFont = nullptr;
    const UIFont* font = nullptr; // has the symbols, and the glyphs when there is no dynamic font
    int fontSize = 16;
    FontStyle style = FontStyle::Normal;
    Vector2 spacing{0, 0};
    TextAlignment alignment = TextAlignment::Left;
    bool markup = true;
    float width = kUnlimited;
    float height = kUnlimited;
    int maxLines = 0; // 0: any number

    // The font size, kept within reason.
    float Size() const { return static_cast<float>(std::clamp(fontSize, 0, kMaxFontSize)); }
    float LineHeight() const { return std::max(Size() + spacing.y, 1.0f); }
    // The label's font when that is backed by a dynamic font, whose texture cannot show symbols.
    const UIFont* atlasFont() const { return dynamicFont ? font : nullptr; }
    // None when there is a dynamic font.
    const BitmapFont* Bitmap() const;
    // Units per texel of the bitmap font.
    float BitmapScale() const;
    // Units per texel of a symbol: beside a dynamic font it is as high as the line.
    float SymbolScale(const UISpriteData& sprite) const;
    // The sprite of the symbol that the text starts with, and that symbol's length.
    std::pair<const UISpriteData*, std::size_t> MatchSymbol(std::string_view text) const;
};

// A text broken into lines. Its space has the origin at the top left, with y up, so lines lie at
// negative y. Offsets count bytes of the text as it was given, markup included.
class TextLayout {
public:
    // What the markup says about a character.
    struct Look {
        ColorBytes color{255, 255, 255, 255};
        FontStyle style = FontStyle::Normal;
        bool underline = false;
        bool strike = false;
        bool ignoreTint = false;
        std::int8_t script = 0; // -1 lowered, 1 raised
        int link = -1;          // the offset of its tag
    };

    // A character or a symbol.
    struct Item {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        char32_t character = 0;
        bool isSymbol = false;
        float x = 0;
        float advance = 0;
        Look look;
    };

    struct Line {
        std::size_t firstItem = 0;
        std::size_t endItem = 0;
        std::size_t begin = 0; // offsets; the line feed or the spaces that end it are outside
        std::size_t end = 0;
        float left = 0;
        float width = 0;
        bool wrapped = false; // it ended for lack of room
    };

    static constexpr float kScriptScale = 0.75f;

    // Lays out as much as the settings have room for. Reuses its memory.
    void Build(std::string_view text, const TextSettings& settings);

    // Whether all of the text is there, and nothing sticks out.
    bool Fits() const { return _fits; }
    // Whether a word was too long for a line of its own.
    bool SplitsWords() const { return _splitsWords; }
    Vector2 Size() const { return _size; }
    float LineHeight() const { return _lineHeight; }
    float FontSize() const { return _fontSize; }
    std::span<const Line> Lines() const { return _lines; }
    std::span<const Item> ItemsOf(const Line& line) const;
    float TopOf(std::size_t line) const { return -static_cast<float>(line) * _lineHeight; }
    // The part of the text that is there, with a line feed at every break.
    std::string WrappedText(std::string_view text) const;

    // Where a caret stands before that offset: no width, and as high as the font size.
    UIEdges CaretAt(std::size_t offset) const;
    // The caret position nearest to the point.
    std::size_t OffsetAt(Vector2 point) const;
    // One rectangle for each line that has some of the range.
    std::vector<UIEdges> RangeEdges(std::size_t begin, std::size_t end) const;
    // What lies under the point, or none.
    const Item* ItemAt(Vector2 point) const;

private:
    class Builder;

    std::size_t LineAt(float y) const;
    float CaretX(const Line& line, std::size_t offset) const;

    std::vector<Item> _items;
    std::vector<Line> _lines;
    std::vector<ColorBytes> _colorStack;
    Vector2 _size{0, 0};
    float _fontSize = 0;
    float _lineHeight = 0;
    bool _fits = true;
    bool _splitsWords = false;
};

} // namespace Vesk
