/*
 * A four-channel float colour with arithmetic that treats alpha like any other channel. Results
 * may leave 0 to 1, and stay that way until ToBytes clamps them. The named constants and most
 * operators are constexpr, while hex conversion and blending are ordinary functions defined
 * elsewhere.
 */
#pragma once

#include "platform/math/Vector.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

// Channels run from 0 to 1, but are not clamped.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Only declared here, because Color is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color kWhite, kBlack, kClear, kGrey, kRed, kGreen, kBlue, kYellow, kCyan, kMagenta;

    // Does not check the range: 255 maps to 1, and 510 would map to 2.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    static constexpr Color FromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    // Clamped and rounded, in the order r, g, b, a.
    std::array<std::uint8_t, 4> ToBytes() const;
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    // "RRGGBBAA".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so a grey keeps its own value. Green counts most and alpha is
    // ignored.
    constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // Exact; Math::NearlyEqual has the tolerance.
    bool operator==(const Color&) const = default;
    // Alpha is added too: kRed + kGreen has an alpha of 2, unlike kYellow.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well, so halving an opaque colour also makes its alpha 0.5. Follow with
    // WithAlpha to dim only the colour.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator/(float k) const { return {r / k, g / k, b / k, a / k}; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
};

inline constexpr Color Color::kWhite{1, 1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0, 1};
inline constexpr Color Color::kClear{0, 0, 0, 0};
inline constexpr Color Color::kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::kRed{1, 0, 0, 1};
inline constexpr Color Color::kGreen{0, 1, 0, 1};
inline constexpr Color Color::kBlue{0, 0, 1, 1};
inline constexpr Color Color::kYellow{1, 1, 0, 1};
inline constexpr Color Color::kCyan{0, 1, 1, 1};
inline constexpr Color Color::kMagenta{1, 0, 1, 1};

namespace Math {

// Holds t to 0 to 1, so the result stays between the two colours; the unclamped form extrapolates,
// and black to white at t = 2 gives channels of 2.
Color Lerp(Color from, Color to, float t);
Color LerpUnclamped(Color from, Color to, float t);
bool NearlyEqual(Color a, Color b);

} // namespace Math

} // namespace Vesk
