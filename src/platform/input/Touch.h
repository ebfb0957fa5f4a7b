#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// In pixels: how far a press may stray from where it came down and still be a tap or a click. A
// finger's follows the screen's density, so that it is the same on every screen.
float TapReach(bool isMouse);

struct Touch {
    int fingerId = 0; // the same for the life of the touch, and unique among the present ones
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 rawPosition{}; // where it came down
    Vector2 delta{};       // since the previous frame
    float deltaTime = 0;   // seconds between its last two changes
    int tapCount = 1;
    bool isMouse = false; // the left button, acting as a finger
    bool isTap = true;    // it has kept within TapReach of where it came down

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

} // namespace Vesk
