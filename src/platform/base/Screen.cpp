/*
 * Works out the density of the screen and takes in new sizes, both on the static state of Screen.
 */
#include "platform/base/Screen.h"

#include <algorithm>

namespace Vesk {

namespace {

constexpr float kMillimetresPerInch = 25.4f;
// Across a phone held sideways.
constexpr float kPhoneShortSideMillimetres = 68;

} // namespace

float Screen::PixelsPerMillimetre() {
    // At 254 dots an inch this gives 10; with none known, 1280 by 720 gives 720 / 68, about 10.6.
    if (_dpi > 0) {
        return _dpi / kMillimetresPerInch;
    }
    return static_cast<float>(std::min(_width, _height)) / kPhoneShortSideMillimetres;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width > 0 && height > 0) {
        _width = std::min(width, kMaxSize);
        _height = std::min(height, kMaxSize);
    }
    // Taken even when the size was refused.
    _fullScreen = fullScreen;
}

} // namespace Vesk
