/*
 * Measures the pad at the start, then lets the first touch drag the handle and tells the script's
 * callback how far it went. OnFrame waits until a touch has been in range, brings it back to the
 * nearest point of the shape, and calls MoveHandle only when that point has changed. Ranges are
 * tested in screen pixels, while the reported offset comes from local interface units.
 */
#include "input/controls/VUIRangeMove.h"

#include "host/binding/CallbackSetter.h"
#include "input/controls/ScreenSpace.h"
#include "platform/input/Input.h"
#include "platform/widgets/sprites/UISprite.h"

namespace Vesk {
namespace {

constexpr float kLeastMovePixels = 0.01f;

} // namespace

VESK_LUA_COMPONENT(VUIRangeMove, VUIWidget);

void VUIRangeMove::Describe(Fields<VUIRangeMove>& fields) {
    fields.Add("Opeimg", &VUIRangeMove::Opeimg);
    fields.Add("Bgimg", &VUIRangeMove::Bgimg);
    fields.Add("RangeType", &VUIRangeMove::RangeType);
}

void VUIRangeMove::Bind(LuaBinding<VUIRangeMove>& bind) {
    BindCallbackSetter(bind, "RegistEvent", &VUIRangeMove::_funcEvent);
    bind.Method("RemoveEvent", [](VUIRangeMove& self) { self._funcEvent.Release(); });
}

void VUIRangeMove::OnStart() {
    const SceneObject& background = Bgimg->Owner();
    const auto toScreen = [&](Vector2 point) {
        return ScreenSpace::Project(background.PointToWorld({point, 0}));
    };
    // The background's own offset counts twice here, so templates keep it at 0.
    const Vector2 offset = background.LocalPosition();
    const Vector2 halfSize = Bgimg->LocalSize() / 2.0f;
    _width = halfSize.x;
    _opeimgLocalPos = Opeimg->Owner().LocalPosition();
    _centerScreenPos = ScreenSpace::Project(Opeimg->Owner().Position());
    _circleScreenR = Math::Distance(toScreen({offset.x + _width, 0}), Vector3(_centerScreenPos, 0));
    // Two opposite corners describe the whole rectangle, because the range test compares x and y
    // separately and so takes its edges as parallel to the screen's.
    _pos2 = toScreen(offset + halfSize);
    _pos3 = toScreen(offset - halfSize);
}

void VUIRangeMove::OnFrame() {
    if (Input::Touches().empty()) {
        return;
    }
    const Vector2 touch = Input::Touches().front().position;
    _mouseInRange = _mouseInRange || IsInRange(touch);
    if (!_mouseInRange) {
        return;
    }
    const Vector2 target = NearestInRange(touch);
    // The exchange stores the new point and returns the previous one, so each frame is compared
    // with the one before it, and a touch held still calls no script.
    if (Math::Distance(std::exchange(_lastScreenPos, target), target) > kLeastMovePixels) {
        MoveHandle(target);
    }
}

bool VUIRangeMove::IsInRange(Vector2 pixel) const {
    if (RangeType == kCircle) {
        return Math::Distance(pixel, _centerScreenPos) <= _circleScreenR;
    }
    return RangeType == kRectangle && pixel.x >= _pos3.x && pixel.x <= _pos2.x &&
           pixel.y >= _pos3.y && pixel.y < _pos2.y;
}

Vector2 VUIRangeMove::NearestInRange(Vector2 pixel) const {
    if (RangeType == kCircle) {
        // A touch inside the circle is returned as it is. With a radius of 80, one 200 pixels to
        // the right of the centre becomes the point 80 to the right.
        return Math::MoveTowards(_centerScreenPos, pixel, _circleScreenR);
    }
    return {Math::Clamp(pixel.x, _pos3.x, _pos2.x), Math::Clamp(pixel.y, _pos3.y, _pos2.y)};
}

// Scripts rely on this: both axes are in units of half the width. A pad with no width has no room,
// and reports no offset.
void VUIRangeMove::MoveHandle(Vector2 pixel) {
    SceneObject& handle = Opeimg->Owner();
    ScreenSpace::Place(handle, pixel);
    // Read back after Place, as only then is the pixel expressed in the handle's local units. With
    // a _width of 50, a move of (25, -10) reports 0.5 and -0.2.
    const Vector2 moved = Vector2(handle.LocalPosition()) - _opeimgLocalPos;
    const Vector2 offset = _width != 0 ? moved / _width : Vector2(0);
    _funcEvent.Call(offset.x, offset.y);
}

} // namespace Vesk
