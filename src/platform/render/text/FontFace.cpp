/*
 * Opens outline fonts through FreeType and finds installed ones through fontconfig. For a system
 * font, RankInstalled orders the candidates and Open turns them into faces, which a static map
 * keeps for the rest of the run; the raw pointers from InstalledWith rely on that. Metrics are
 * read in font units and divided by the units per em. Render loads an outline at a pixel size,
 * thickens and slants it on request, checks its extent and only then draws it into memory that the
 * face owns.
 */
#include "platform/render/text/FontFace.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>

namespace Vesk {
namespace {

constexpr int kSubpixels = 64;             // FreeType counts 64ths of a pixel
constexpr FT_Fixed kFixedOne = 0x10000;    // and 65536ths in matrices
constexpr FT_Fixed kSlant = kFixedOne / 5; // about 11 degrees
constexpr int kMaxGlyphExtent = 4;         // in font sizes; beyond it the file is damaged

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

// Each face holds a share, so the library closes after the last face even when faces outlive this
// static at exit. If the start fails, the exception leaves the static unset and the next call
// tries again.
std::shared_ptr<FT_LibraryRec_> Library() {
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            throw Error("cannot start FreeType");
        }
        return std::shared_ptr<FT_LibraryRec_>(created, FT_Done_FreeType);
    }();
    return library;
}

// FreeType's own words for its error codes, which its library may be built without.
std::string FreeTypeReason(int error) {
    struct Reason {
        int code;
        const char* text;
    };
#undef FTERRORS_H_
// FreeType's error header is made to be included again with macros like these. Here it expands to
// one {code, text} row per error; with its include guard still defined it would expand to nothing.
#define FT_ERRORDEF(code, value, text) {value, text},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST }
    static constexpr Reason kReasons[] =
#include FT_ERRORS_H
        ;
    // The higher bits of an error can name the FreeType module it came from, while the table holds
    // plain codes.
    const int code = FT_ERROR_BASE(error);
    const auto* found = std::ranges::find(kReasons, code, &Reason::code);
    if (found == std::end(kReasons)) {
        return fmt::format("error {:#x}", error);
    }
    return found->text;
}

// Scans the installed fonts on the first call and keeps the result, so fonts installed later are
// not seen.
FcConfig* Catalogue() {
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(
        FcInitLoadConfigAndFonts(), FcConfigDestroy);
    return config.get();
}

// The installed fonts, best match first.
FontSet RankInstalled(std::span<const std::string> families) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    for (const std::string& family : families) {
        FcPatternAddString(wanted.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    // This is a preference and not a filter, which is why Open checks for outlines again.
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    // Both substitutions have to come before the sort: they apply the user's font rules, such as
    // aliases, and fill in what the pattern leaves unset.
    FcConfigSubstitute(Catalogue(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultMatch;
    // FcTrue trims the list: later fonts that add no characters to the earlier ones are left out.
    return {FcFontSort(Catalogue(), wanted.get(), FcTrue, nullptr, &result), FcFontSetDestroy};
}

std::span<FcPattern*> FontsOf(const FontSet& set) {
    return set ? std::span(set->fonts, set->nfont) : std::span<FcPattern*>();
}

// None for a font without outlines, and for a damaged one, which is reported once.
std::shared_ptr<FontFace> Open(const FcPattern* font) {
    // The index is part of the key because one collection file holds several faces.
    static std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> opened;

    FcChar8* file = nullptr;
    FcBool hasOutlines = FcFalse;
    int index = 0;
    FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    if (!hasOutlines || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
        return nullptr;
    }
    const std::string path = reinterpret_cast<const char*>(file);
    // The entry goes in as null before the file is opened. If opening throws, the null stays, and
    // later calls return it without another try or warning.
    const auto [entry, isNew] = opened.try_emplace({path, index});
    if (isNew) {
        try {
            entry->second = std::make_shared<FontFace>(path, index);
        } catch (const Error& error) {
            Log::Warning("{}: {}", path, error.what());
        }
    }
    return entry->second;
}

// Asks the catalogue's character set, so fonts that lack the character need not be opened.
bool HasCharacter(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

bool HasSaneSize(const FT_Outline& outline, int pixelSize) {
    // At 20 pixels the limit is 4 * 20 * 64 = 5120 units, or 80 pixels a side.
    const FT_Pos limit = FT_Pos{kMaxGlyphExtent} * pixelSize * kSubpixels;
    FT_BBox box{};
    // The control box also encloses the curves' control points, so it is quick to get and not
    // smaller than the shape.
    FT_Outline_Get_CBox(&outline, &box);
    return box.xMax - box.xMin <= limit && box.yMax - box.yMin <= limit;
}

} // namespace

// FreeType does not copy the bytes but reads them while the face is open, so they are kept as a
// member. Index 0 picks the first face of a collection.
FontFace::FontFace(std::string bytes) : _library(Library()), _bytes(std::move(bytes)) {
    RequireOutlines(FT_New_Memory_Face(_library.get(),
                                       reinterpret_cast<const FT_Byte*>(_bytes.data()),
                                       static_cast<FT_Long>(_bytes.size()), 0, &_face));
}

FontFace::FontFace(const std::string& path, int index) : _library(Library()) {
    RequireOutlines(FT_New_Face(_library.get(), path.c_str(), index, &_face));
}

// The face closes before the members go, so its bytes and library are still there.
FontFace::~FontFace() {
    FT_Done_Face(_face);
}

void FontFace::RequireOutlines(int error) {
    if (error != 0) {
        throw Error("FreeType cannot read the font: {}", FreeTypeReason(error));
    }
    // The units per em are a divisor in Advance, Ascent and Descent and must not be 0.
    if (!FT_IS_SCALABLE(_face) || _face->units_per_EM == 0) {
        // Called from the constructors, whose throw means that the destructor will not run; the
        // face must be closed here.
        FT_Done_Face(_face);
        throw Error("the font has no outlines");
    }
}

std::shared_ptr<FontFace> FontFace::Installed(std::span<const std::string> families) {
    const FontSet ranked = RankInstalled(families);
    // Fonts that Open turns down are passed over, so one damaged file does not hide the next best
    // match.
    for (const FcPattern* font : FontsOf(ranked)) {
        if (auto face = Open(font)) {
            return face;
        }
    }
    throw Error("no font is installed");
}

FontFace* FontFace::InstalledWith(char32_t character) {
    // Sorted once, since a font may ask for many characters that its own face lacks.
    static const FontSet ranked = RankInstalled(std::array{std::string("sans-serif")});
    for (const FcPattern* font : FontsOf(ranked)) {
        if (!HasCharacter(font, character)) {
            continue;
        }
        if (const auto face = Open(font)) {
            return face.get();
        }
    }
    return nullptr;
}

unsigned FontFace::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(_face, character);
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    // Unscaled, the advance is in font units: 1024 of 2048 units per em gives 0.5. Hinting and
    // pixel size have no part in it.
    FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / _face->units_per_EM;
}

float FontFace::Ascent() const {
    return static_cast<float>(_face->ascender) / _face->units_per_EM;
}

float FontFace::Descent() const {
    // FreeType counts the descender upwards, so it is usually negative: -400 of 2000 becomes 0.2.
    return static_cast<float>(-_face->descender) / _face->units_per_EM;
}

FontFace::Bitmap FontFace::Render(unsigned glyph, int pixelSize, bool bold, bool italic) {
    // Light hinting sharpens horizontal strokes and leaves widths alone.
    if (FT_Set_Pixel_Sizes(_face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(_face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        _face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {};
    }
    FT_GlyphSlot slot = _face->glyph;
    if (bold) {
        // At 48 pixels this is 48 / 24 * 64 = 128 units: 2 pixels wider, but only 1 higher.
        // DynamicFont::Advance widens by the same fraction.
        const auto strength = static_cast<FT_Pos>(kBoldWidth * pixelSize * kSubpixels);
        FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
    }
    if (italic) {
        // Moves x by a fifth of y: a point 10 pixels up goes 2 to the right, and the baseline
        // stays.
        const FT_Matrix shear{kFixedOne, kSlant, 0, kFixedOne};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    // The extent is checked before rendering, because the bitmap's memory is sized by the outline.
    if (!HasSaneSize(slot->outline, pixelSize) ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) {
        return {};
    }
    // The coverage is the glyph slot's own buffer, so it has to be copied before the next load.
    // The pitch, not the width, leads from row to row.
    return {.coverage = slot->bitmap.buffer,
            .pitch = slot->bitmap.pitch,
            .width = static_cast<int>(slot->bitmap.width),
            .height = static_cast<int>(slot->bitmap.rows),
            .left = slot->bitmap_left,
            .top = slot->bitmap_top};
}

} // namespace Vesk
