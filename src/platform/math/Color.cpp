/*
 * Converts colours to and from bytes and hex text, and blends them. Hex parsing packs the digits
 * into one 32-bit value with red on top, then splits it, while ToHex prints what ToBytes has
 * clamped and rounded.
 */
#include "platform/math/Color.h"

#include <fmt/core.h>

#include <charconv>

namespace Vesk {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so stopping early means bad
    // text.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 6) {
        // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
        bits = bits << 8 | 0xff;
    }
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

std::array<std::uint8_t, 4> Color::ToBytes() const {
    const auto byte = [](float channel) {
        // Adding a half before the cast rounds to nearest: 0.5 gives 128, not 127.
        return static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

std::string Color::ToHex() const {
    const auto [red, green, blue, alpha] = ToBytes();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", red, green, blue, alpha);
}

Color Math::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Color Math::LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}

bool Math::NearlyEqual(Color a, Color b) {
    return NearlyEqual(a.ToVector(), b.ToVector());
}

} // namespace Vesk
