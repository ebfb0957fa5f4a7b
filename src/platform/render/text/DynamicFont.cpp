/*
 * Serves glyphs and advances from two caches: one maps a character to the face that draws it, the
 * other maps character, size and style to a place in the atlas. A miss goes from Find to the
 * face's bitmap and on into the atlas. When the atlas is full, MakeRoom empties it together with
 * the glyph cache and raises the generation, while the character cache stays, as it does not
 * depend on the texture.
 */
#include "platform/render/text/DynamicFont.h"

#include "platform/assets/Importer.h"
#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/render/text/FontFace.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk {
namespace {

std::shared_ptr<DynamicFont> ImportFont(ImportContext& file) {
    return DynamicFont::FromBytes(file.TakeBytes());
}

const Importer<DynamicFont> kTrueTypeImporter(".ttf", ImportFont);
const Importer<DynamicFont> kOpenTypeImporter(".otf", ImportFont);
const Importer<DynamicFont> kCollectionImporter(".ttc", ImportFont);

bool Has(FontStyle style, FontStyle flag) {
    return (static_cast<int>(style) & static_cast<int>(flag)) != 0;
}

// The character fills the low 32 bits, the variant the high ones: size 20 in bold gives 20 * 4 + 2
// = 82.
std::uint64_t GlyphKey(char32_t character, int size, bool bold, bool italic) {
    const int variant = size * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
    return static_cast<std::uint64_t>(variant) << 32 | character;
}

} // namespace

DynamicFont::DynamicFont(std::shared_ptr<FontFace> face)
    : _face(std::move(face)), _atlas(std::make_unique<GlyphAtlas>()) {}

DynamicFont::~DynamicFont() = default;

std::shared_ptr<DynamicFont> DynamicFont::FromBytes(std::string bytes) {
    return std::make_shared<DynamicFont>(std::make_shared<FontFace>(std::move(bytes)));
}

std::shared_ptr<DynamicFont> DynamicFont::FromSystem(std::span<const std::string> families) {
    // Weak pointers let a font go with its last user. The face pointers stay good as keys because
    // FontFace keeps installed faces open.
    static std::unordered_map<const FontFace*, std::weak_ptr<DynamicFont>> inUse;

    const std::shared_ptr<FontFace> face = FontFace::Installed(families);
    std::shared_ptr<DynamicFont> font = inUse[face.get()].lock();
    if (!font) {
        font = std::make_shared<DynamicFont>(face);
        inUse[face.get()] = font;
    }
    return font;
}

std::shared_ptr<DynamicFont> DynamicFont::Default() {
    return FromSystem(std::array{std::string("WenQuanYi Micro Hei")});
}

float DynamicFont::Advance(char32_t character, float size, FontStyle style) {
    const float advance = Find(character).advance;
    // Characters that do not move the pen, such as combining marks, must not start to do so in
    // bold. For others, bold adds 1 at size 24.
    const bool widened = advance > 0 && Has(style, FontStyle::Bold);
    return (advance + (widened ? FontFace::kBoldWidth : 0)) * size;
}

// With ascent 0.9, descent 0.3 and size 20, this gives 20 * 1.6 / 2 = 16: the ascent of 18 less
// half of the excess of 4.
float DynamicFont::Baseline(float size) const {
    // Ascent and descent together exceed the size: share the excess between top and bottom.
    return size * (1 + _face->Ascent() - _face->Descent()) / 2;
}

Glyph DynamicFont::Render(char32_t character, int size, FontStyle style) {
    // Done before the key is made, so sizes 256 and 300 share one entry.
    size = std::clamp(size, 1, kMaxRenderSize);
    const bool bold = Has(style, FontStyle::Bold);
    const bool italic = Has(style, FontStyle::Italic);
    const std::uint64_t key = GlyphKey(character, size, bold, italic);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    // Spares the rendering of a large glyph that would only be turned away.
    if (size > GlyphAtlas::kLargeGlyph && _atlas->IsFull() && !MakeRoom()) {
        return {};
    }
    const Character& source = Find(character);
    const FontFace::Bitmap bitmap = source.face->Render(source.index, size, bold, italic);
    std::optional<Glyph> glyph = _atlas->Add(bitmap);
    // MakeRoom renders nothing with the face, so the bitmap still holds for the second try.
    if (!glyph && MakeRoom()) {
        glyph = _atlas->Add(bitmap);
    }
    // A blank glyph is cached, but one that found no room is not, so a later call tries it again.
    return glyph ? _glyphs[key] = *glyph : Glyph{};
}

void DynamicFont::RenderAll(std::string_view text, int size, FontStyle style) {
    for (std::size_t offset = 0; offset < text.size();) {
        Render(Text::DecodeNext(text, offset), size, style);
    }
}

Glyph DynamicFont::SolidGlyph() const {
    return _atlas->Solid();
}

std::shared_ptr<Texture> DynamicFont::GetTexture() const {
    return _atlas->GetTexture();
}

// The reference stays valid as the map grows, since unordered_map does not move its elements and
// entries are not erased.
const DynamicFont::Character& DynamicFont::Find(char32_t character) {
    if (const auto found = _characters.find(character); found != _characters.end()) {
        return found->second;
    }
    FontFace* face = _face.get();
    if (face->GlyphIndex(character) == 0) {
        if (FontFace* fallback = FontFace::InstalledWith(character)) {
            face = fallback;
        }
    }
    // Still 0 when no fallback was found; the font's own face then draws its missing-character
    // sign.
    const unsigned index = face->GlyphIndex(character);
    return _characters[character] = {face, index, face->Advance(index)};
}

// At most once a frame: when one frame needs more than the texture holds, some glyphs stay blank.
bool DynamicFont::MakeRoom() {
    // Before the first emptying the optional is empty and equals no frame number.
    if (_emptiedInFrame == Clock::Frame()) {
        return false;
    }
    _emptiedInFrame = Clock::Frame();
    _atlas->Clear();
    // Entries left here would point at texels that soon hold other glyphs.
    _glyphs.clear();
    ++_generation;
    return true;
}

} // namespace Vesk
