/*
 * Compares colours within a tolerance, for single pixels of the screen and whole images. Both the
 * matcher and CountPixels rest on IsClose, so they agree on what counts as the same colour.
 */
#include "support/Pixels.h"

#include "platform/base/Screen.h"
#include "platform/render/Graphics.h"

namespace Vesk::Testing {
namespace {

bool IsClose(Color a, Color b, float tolerance) {
    const Color gap = a - b;
    // The largest gap decides, alpha included: at a tolerance of 0.02, one channel off by 0.03 is
    // enough to differ.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <=
           tolerance;
}

MATCHER_P2(IsCloseTo, expected, tolerance, "looks like #" + expected.ToHex()) {
    *result_listener << "which is #" << arg.ToHex();
    return IsClose(arg, expected, tolerance);
}

} // namespace

testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
    return IsCloseTo(expected, tolerance);
}

Color PixelAt(float x, float y) {
    // A share of 0.5 on a width of 320 gives column 160. Shares must stay below 1, since 1 gives
    // 320 and the last column is 319.
    return Graphics::ReadScreenPixel(Math::ToInt(x * Screen::Width()),
                                     Math::ToInt(y * Screen::Height()));
}

int CountPixels(const Image& image, Color color, float tolerance) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            count += IsClose(image.Pixel(x, y), color, tolerance);
        }
    }
    return count;
}

} // namespace Vesk::Testing
