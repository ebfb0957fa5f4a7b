/*
 * Builds fonts from their data files and answers lookups of glyphs, kerning and symbols. Import
 * picks up the atlas first, since both a bitmap font's sheet and the symbols may come from it,
 * then has the glyph source read, and sets the symbols last so that they replace those a copied
 * font brought along. Copies of a font share its glyph data through pointers but have their own
 * name, atlas and symbol list.
 */
#include "platform/widgets/text/UIFont.h"

#include "platform/assets/Importer.h"
#include "platform/base/Text.h"
#include "platform/render/text/DynamicFont.h"
#include "platform/render/textures/Texture.h"
#include "platform/scene/declaration/FieldCodecs.h"

namespace Vesk {
namespace {

const Importer<UIFont> kFontImporter(".font.json", UIFont::Import);

constexpr int kMaxBitmapFontSize = 4096;
// In font sizes, for a bitmap font that has no glyph for it.
constexpr float kDefaultSpaceWidth = 0.25f;

// "trueType" wins over "family". A family may be a single name or a list, and a single one is
// wrapped so that one loop reads both.
std::shared_ptr<DynamicFont> ReadDynamicFont(const DataNode& root, const ImportContext& file) {
    if (const auto trueType = root.Find("trueType")) {
        return file.Require<DynamicFont>(*trueType);
    }
    const DataNode family = root["family"];
    std::vector<std::string> families;
    for (const DataNode& name : family.IsList() ? family.Items() : std::vector{family}) {
        families.push_back(name.AsText());
    }
    return DynamicFont::FromSystem(families);
}

// Length counts decoded characters, not bytes: a key "é" is two bytes in UTF-8 but passes for
// length 1. The value is only there to report the failure on.
std::u32string ReadKey(std::string_view key, std::size_t length, const DataNode& value) {
    std::u32string characters = Text::Decode(key);
    if (characters.size() != length) {
        value.Fail(length == 1 ? "the key must be one character"
                               : "the key must be two characters");
    }
    return characters;
}

// The sheet is the part of the texture that the glyph's rectangle is measured in.
BitmapFont::Glyph ReadGlyph(const DataNode& node, const UISpriteData& sheet, Vector2 textureSize) {
    node.AllowOnly({"rect", "offset", "advance"});
    UISpriteData area = UISpriteData::ReadRect(node["rect"], Vector2(sheet.width, sheet.height));
    // Moves the area from the sheet's space to the texture's, which UvIn needs: x 8 in a sheet
    // that starts at 100 becomes 108.
    area.x += sheet.x;
    area.y += sheet.y;
    // Without "offset" and "advance", the glyph sits at the line's top left and advances by its
    // padded width.
    BitmapFont::Glyph glyph{area.UvIn(textureSize), area.PaddedSize(), {0, 0}, area.PaddedSize().x};
    if (const auto offset = node.Find("offset")) {
        ReadPlain(*offset, glyph.offset);
    }
    if (const auto advance = node.Find("advance")) {
        glyph.advance = advance->AsFloat();
    }
    return glyph;
}

BitmapFont ReadBitmapFont(const DataNode& root, const ImportContext& file, const UIAtlas* atlas) {
    BitmapFont font;
    UISpriteData sheet;
    // A given atlas decides, even if it was loaded for the symbols: "sprite" is then read and
    // "texture" is not.
    if (atlas) {
        const UISpriteData* sprite = atlas->FindSprite(root["sprite"].AsText());
        if (!sprite) {
            root["sprite"].Fail("the atlas has no such sprite");
        }
        font.surface = atlas->Surface();
        sheet = *sprite;
    } else {
        font.surface.texture = file.Require<Texture>(root["texture"]);
        sheet.width = font.surface.texture->Width();
        sheet.height = font.surface.texture->Height();
    }
    font.size = static_cast<int>(root["size"].AsInteger(1, kMaxBitmapFontSize));
    // Set before the glyphs are read, so that a listed space replaces it. At size 32 it advances
    // by 8.
    font.glyphs[' '].advance = static_cast<float>(font.size) * kDefaultSpaceWidth;
    for (const auto& [key, glyph] : root["glyphs"].Members()) {
        font.glyphs[ReadKey(key, 1, glyph)[0]] =
            ReadGlyph(glyph, sheet, font.surface.TextureSize());
    }
    if (const auto kerning = root.Find("kerning")) {
        for (const auto& [key, amount] : kerning->Members()) {
            const std::u32string pair = ReadKey(key, 2, amount);
            // The order of the pair counts: "AV" says nothing about V followed by A.
            font.kerning[{pair[0], pair[1]}] = amount.AsFloat();
        }
    }
    return font;
}

std::shared_ptr<UIFont> ReadGlyphSource(const DataNode& root, const ImportContext& file,
                                        const UIAtlas* atlas) {
    if (const auto replacement = root.Find("replacement")) {
        // A copy, so that naming it or giving it symbols leaves the replacement itself as it was.
        auto font = std::make_shared<UIFont>(*file.Require<UIFont>(*replacement));
        font->SetName(file.Name());
        return font;
    }
    if (root.Find("glyphs")) {
        return std::make_shared<UIFont>(ReadBitmapFont(root, file, atlas));
    }
    return std::make_shared<UIFont>(ReadDynamicFont(root, file));
}

} // namespace

std::vector<UISymbol> ReadSymbols(const DataNode& table) {
    std::vector<UISymbol> symbols;
    for (const auto& [sequence, sprite] : table.Members()) {
        symbols.push_back({sequence, sprite.AsText()});
    }
    return symbols;
}

const UISymbol* MatchSymbol(std::span<const UISymbol> symbols, const UIAtlas* atlas,
                            std::string_view text) {
    if (!atlas) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(symbols, [&](const UISymbol& symbol) {
        // Every text starts with an empty sequence, so one would match everywhere. The order of
        // the table matters too: with ":)" listed before ":))", the longer one is reached only if
        // the atlas lacks the sprite of the shorter.
        return !symbol.sequence.empty() && text.starts_with(symbol.sequence) &&
               atlas->FindSprite(symbol.spriteName);
    });
    // Points into the caller's symbols, so it lasts only until that list changes.
    return found != symbols.end() ? &*found : nullptr;
}

const BitmapFont::Glyph* BitmapFont::Find(char32_t character) const {
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? &found->second : nullptr;
}

float BitmapFont::Kerning(char32_t previous, char32_t next) const {
    const auto found = kerning.find({previous, next});
    return found != kerning.end() ? found->second : 0;
}

UIFont::UIFont(std::shared_ptr<DynamicFont> font) : _dynamic(std::move(font)) {
    // Checks the member, because the parameter is null once moved from.
    Require(_dynamic.get());
}

UIFont::UIFont(BitmapFont font) : _bitmap(std::make_shared<BitmapFont>(std::move(font))) {}

std::shared_ptr<UIFont> UIFont::Import(ImportContext& file) {
    const DataNode root = file.Data();
    root.AllowOnly({"family", "trueType", "replacement", "texture", "atlas", "sprite", "size",
                    "glyphs", "kerning", "symbols"});

    const auto symbolTable = root.Find("symbols");
    const bool needsAtlas = symbolTable || root.Find("atlas");
    const auto atlas = needsAtlas ? file.Require<UIAtlas>(root["atlas"]) : nullptr;
    std::shared_ptr<UIFont> font = ReadGlyphSource(root, file, atlas.get());
    if (symbolTable) {
        font->SetSymbols(atlas, ReadSymbols(*symbolTable));
    }
    return font;
}

void UIFont::SetSymbols(std::shared_ptr<UIAtlas> atlas, std::vector<UISymbol> symbols) {
    _atlas = std::move(atlas);
    _symbols = std::move(symbols);
}

const UISymbol* UIFont::MatchSymbol(std::string_view text) const {
    // Qualified, since the method's own name hides the free function.
    return Vesk::MatchSymbol(_symbols, _atlas.get(), text);
}

} // namespace Vesk
