#include "platform/base/Screen.h"

#include <algorithm>

namespace Vesk {

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width > 0 && height > 0) {
        _width = std::min(width, kMaxSize);
        _height = std::min(height, kMaxSize);
    }
    _fullScreen = fullScreen;
}

} // namespace Vesk
