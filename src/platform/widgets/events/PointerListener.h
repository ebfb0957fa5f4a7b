#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

class SceneObject;
enum class Key : int;

// What the event camera sends to every component of an object, disabled ones too. A component
// inherits this beside its base class. UICamera::CurrentPointer() tells which pointer it was.
class PointerListener {
public:
    virtual void OnHover(bool /*isOver*/) {}
    // The release goes to the object that was pressed, wherever the pointer is by then.
    virtual void OnPress(bool /*isPressed*/) {}
    virtual void OnClick() {}
    // After the second OnClick.
    virtual void OnDoubleClick() {}
    virtual void OnSelect(bool /*isSelected*/) {}

    // These go to the pressed object. The delta is in screen pixels.
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // These go to whatever a drag is over, the dragged object included. A release also leaves.
    virtual void OnDragOver(SceneObject& /*dragged*/) {}
    virtual void OnDragOut(SceneObject& /*dragged*/) {}
    virtual void OnDrop(SceneObject& /*dragged*/) {}

    // To the hovered object. A notch of the wheel away from the user is 0.1.
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnTooltip(bool /*show*/) {}
    // To the selected object: the arrows, Tab, Return and Escape.
    virtual void OnKey(Key /*key*/) {}

protected:
    ~PointerListener() = default;
};

} // namespace Vesk
