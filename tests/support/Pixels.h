#pragma once

#include "platform/render/textures/Image.h"

#include <gmock/gmock.h>

namespace Vesk::Testing {

// Drivers round differently.
inline constexpr float kPixelTolerance = 0.02f;

// EXPECT_THAT(PixelAt(0.5f, 0.5f), LooksLike(Color::kRed));
testing::Matcher<Color> LooksLike(Color expected, float tolerance = kPixelTolerance);

// The last frame's colour at that share of the screen, from its bottom left.
Color PixelAt(float x, float y);

int CountPixels(const Image& image, Color color, float tolerance = kPixelTolerance);

} // namespace Vesk::Testing
