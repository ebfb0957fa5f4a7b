/*
 * Sums the movement of a press and reports when the total crosses a threshold on either axis,
 * outwards or back. OnPress starts a fresh gesture, OnDrag adds to it, and OnFrame compares the
 * sum once per frame through WatchAxis.
 */
#include "ui/widgets/animated/drag/VUIDragDistance.h"

#include "host/binding/LuaBinding.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIDragDistance, VUIWidget);

void VUIDragDistance::Describe(Fields<VUIDragDistance>& fields) {
    fields.Add("dragx", &VUIDragDistance::dragx);
    fields.Add("dragy", &VUIDragDistance::dragy);
}

void VUIDragDistance::Bind(LuaBinding<VUIDragDistance>& bind) {
    bind.Callback("onDragDistance", &VUIDragDistance::_pfnOnDragDistance);
    bind.Property("dragx", &VUIDragDistance::dragx);
    bind.Property("dragy", &VUIDragDistance::dragy);
}

void VUIDragDistance::OnPress(bool isPressed) {
    VUIWidget::OnPress(isPressed);
    // Members not named here return to their defaults, so the distance is 0 and no side is beyond.
    // This happens at the release too, without a call to the script for a side that was still
    // beyond.
    _gesture = {.bInitPress = isPressed};
}

void VUIDragDistance::OnDrag(Vector2 delta) {
    _gesture.dragdis += delta;
}

void VUIDragDistance::OnFrame() {
    if (_gesture.bInitPress) {
        WatchAxis(_gesture.dragdis.x, dragx, _gesture.right, _gesture.left);
        WatchAxis(_gesture.dragdis.y, dragy, _gesture.up, _gesture.down);
    }
}

void VUIDragDistance::WatchAxis(float distance, float threshold, Side& positive, Side& negative) {
    if (threshold == 0) {
        return;
    }
    // With a threshold of 50, a distance of 60 reports right as beyond and 45 reports it as back,
    // while exactly 50 changes nothing. A jump from 60 to -60 takes two frames: left is reported
    // as beyond in the first, right as back in the second.
    if (!positive.isBeyond && distance > threshold) {
        Cross(positive);
    } else if (!negative.isBeyond && distance < -threshold) {
        Cross(negative);
    } else if (positive.isBeyond && distance < threshold) {
        Cross(positive);
    } else if (negative.isBeyond && distance > -threshold) {
        Cross(negative);
    }
}

void VUIDragDistance::Cross(Side& side) {
    // Flipped before the call, so the script receives the new state.
    side.isBeyond = !side.isBeyond;
    _pfnOnDragDistance.Call(side.direction, side.isBeyond);
}

} // namespace Vesk
