#pragma once

#include "platform/base/Asset.h"
#include "platform/widgets/sprites/UIAtlas.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vesk {

class DynamicFont;

// A run of characters that is drawn as a sprite.
struct UISymbol {
    std::string sequence;
    std::string spriteName;
};

// From a record of sequences and their sprites, in its order.
std::vector<UISymbol> ReadSymbols(const DataNode& table);

// The first symbol that the text starts with and whose sprite the atlas has, or none.
const UISymbol* MatchSymbol(std::span<const UISymbol> symbols, const UIAtlas* atlas,
                            std::string_view text);

// Glyphs drawn ahead of time. Distances are in texels at the font's own size.
struct BitmapFont {
    struct Glyph {
        UIEdges uv;
        Vector2 size;
        Vector2 offset; // right and down from the top of the line
        float advance = 0;
    };

    const Glyph* Find(char32_t character) const;
    float Kerning(char32_t previous, char32_t next) const;

    UISurface surface;
    int size = 16;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

// What a label is written in: a bitmap or a dynamic font, and a table of symbols.
class UIFont : public Asset {
public:
    explicit UIFont(std::shared_ptr<DynamicFont> font);
    explicit UIFont(BitmapFont font);

    static std::shared_ptr<UIFont> Import(ImportContext& file);

    // Exactly one of these two is set; a font with a replacement has that font's.
    const std::shared_ptr<DynamicFont>& GetDynamicFont() const { return _dynamic; }
    const BitmapFont* GetBitmapFont() const { return _bitmap.get(); }

    const std::shared_ptr<UIAtlas>& Atlas() const { return _atlas; }
    // Labels already laid out keep their symbols until they next change.
    void SetSymbols(std::shared_ptr<UIAtlas> atlas, std::vector<UISymbol> symbols);
    const UISymbol* MatchSymbol(std::string_view text) const;

private:
    std::shared_ptr<DynamicFont> _dynamic;
    std::shared_ptr<const BitmapFont> _bitmap;
    std::shared_ptr<UIAtlas> _atlas;
    std::vector<UISymbol> _symbols;
};

} // namespace Vesk
