#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Vesk {

// One outline font file. Lengths are fractions of the font size unless they say pixels.
class FontFace {
public:
    // Valid until the face renders again. All in pixels; rows run from the top.
    struct Bitmap {
        const std::uint8_t* coverage = nullptr;
        int pitch = 0;
        int width = 0;
        int height = 0;
        int left = 0; // from the pen
        int top = 0;
    };

    // How much wider a glyph gets when it is made bold.
    static constexpr float kBoldWidth = 1.0f / 24;

    // These throw when there is no outline font to be had.
    explicit FontFace(std::string bytes);
    FontFace(const std::string& path, int index);
    FontFace(FontFace&&) = delete;
    ~FontFace();

    // The same object for as long as the program runs.
    static std::shared_ptr<FontFace> Installed(std::span<const std::string> families);
    // An installed face that has the character, or none.
    static FontFace* InstalledWith(char32_t character);

    // 0, the sign for a missing character, when it has none.
    unsigned GlyphIndex(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Ascent() const;
    float Descent() const;
    // Empty for a blank or damaged glyph.
    Bitmap Render(unsigned glyph, int pixelSize, bool bold, bool italic);

private:
    void RequireOutlines(int error);

    std::shared_ptr<FT_LibraryRec_> _library;
    std::string _bytes;
    FT_FaceRec_* _face = nullptr;
};

} // namespace Vesk
