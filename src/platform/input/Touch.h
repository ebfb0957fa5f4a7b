#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0; // the same for the life of the touch, and unique among the present ones
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 rawPosition{}; // where it came down
    Vector2 delta{};       // since the previous frame
    float deltaTime = 0;   // seconds between its last two changes
    int tapCount = 1;
    bool isMouse = false; // the left button, acting as a finger

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

} // namespace Vesk
