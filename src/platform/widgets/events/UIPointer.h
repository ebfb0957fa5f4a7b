#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Vector.h"

namespace Vesk {

class SceneObject;
class UICamera;

// A mouse button or a finger, and what it is doing to the interface.
struct UIPointer {
    // The mouse buttons are -1, -2 and -3; a finger has its own id.
    static constexpr int kLeftButton = -1;
    // Every finger, where the camera follows only one.
    static constexpr int kSoleFinger = 1;

    bool IsMouse() const { return id < 0; }

    int id = kLeftButton;
    Vector2 position{0, 0};
    Vector2 travel{0, 0}; // since the press
    Ref<SceneObject> over;
    Ref<SceneObject> pressed;
    Ref<SceneObject> draggedOver;
    Ref<UICamera> camera; // the one that saw the press
    bool isDown = false;
    bool isDragging = false;
    bool mayClick = false;
    float pressedAt = 0; // unscaled seconds
    // A finger that has held its object still for a while hovers it, as a resting mouse would.
    bool isHeldLong = false;

    bool HoversByHolding() const { return isHeldLong && pressed && !isDragging; }
};

} // namespace Vesk
