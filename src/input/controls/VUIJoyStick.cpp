/*
 * Turns a press on the joystick's area into an angle and a push ratio, and hands them to one
 * static callback that all joysticks share. OnPress opens and closes a press; in between,
 * OnAfterFrame looks up the followed finger, and Follow moves the images and reports. BeginPress
 * fixes the centre and the square around it, and the rest of the press is measured from that
 * centre.
 */
#include "input/controls/VUIJoyStick.h"

#include "input/controls/ScreenSpace.h"
#include "platform/input/Input.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

VESK_COMPONENT(VUIJoyStick, Component);

void VUIJoyStick::Describe(Fields<VUIJoyStick>& fields) {
    fields.Add("tra_pre", &VUIJoyStick::tra_pre);
    fields.Add("tra_preBgImg", &VUIJoyStick::tra_preBgImg);
    fields.Add("alpha", &VUIJoyStick::alpha);
    fields.Add("fl_minDis", &VUIJoyStick::fl_minDis);
    fields.Add("fl_maxDis", &VUIJoyStick::fl_maxDis);
}

float VUIJoyStick::Axis2Angle(bool inDegree) const {
    // The arguments are x before y, which makes up the zero: a move of (1, 0) gives 90 degrees,
    // and (-1, 0) gives -90.
    const float radians = std::atan2(ve2_move.x, ve2_move.y);
    return inDegree ? radians * Math::kRadiansToDegrees : radians;
}

void VUIJoyStick::OnPress(bool isPressed) {
    if (!IsRunning()) {
        return;
    }
    if (isPressed) {
        BeginPress();
    } else {
        EndPress();
        Raise(0, -1);
    }
}

void VUIJoyStick::OnStart() {
    if (!bool_InJoy) {
        ShowImages(Owner().Position(), alpha);
    }
}

void VUIJoyStick::OnAfterFrame() {
    if (const std::optional<Vector2> finger = bool_InJoy ? TrackFinger() : std::nullopt) {
        Follow(*finger);
    }
}

void VUIJoyStick::OnDisable() {
    EndPress();
}

void VUIJoyStick::Raise(float angle, float offsetRatio) {
    if (joystickUpdateEvt != nullptr) {
        joystickUpdateEvt(angle, offsetRatio);
    }
}

// The position of the finger that it follows. Without one, it takes the first inside the square.
std::optional<Vector2> VUIJoyStick::TrackFinger() {
    for (const Touch& touch : Input::Touches()) {
        // Once a finger is taken, this test is skipped, so a second touch in the square cannot
        // take over. The id holds until EndPress, even when the finger slides out of the square.
        if (!_fingerId && !touch.IsOver() && rect_Joystick.Contains(touch.position)) {
            _fingerId = touch.fingerId;
        }
        if (_fingerId == touch.fingerId) {
            return touch.position;
        }
    }
    return std::nullopt;
}

// The square is empty at first, so the first press always centres on the joystick itself.
void VUIJoyStick::BeginPress() {
    // The square is still that of the previous press here. A touch inside it becomes the new
    // centre; otherwise zero stands for "no finger", and the joystick's own position is used.
    ve2_center = TrackFinger().value_or(Vector2(0));
    if (ve2_center == Vector2(0)) {
        ve2_center = ScreenSpace::Project(Owner().Position());
    }
    // A centre of (300, 200) and a radius of 100 give a square from (200, 100) to (400, 300).
    rect_Joystick = Rect::FromMinMax(ve2_center - fl_maxDis, ve2_center + fl_maxDis);
    ScreenSpace::Place(*tra_pre, ve2_center);
    ShowImages(tra_pre->Position(), 1);
    bool_InJoy = true;
}

void VUIJoyStick::EndPress() {
    bool_InJoy = false;
    _fingerId.reset();
    ShowImages(Owner().Position(), alpha);
}

void VUIJoyStick::Follow(Vector2 finger) {
    ve2_move = finger - ve2_center;
    const float distance = Math::Length(ve2_move);
    // The thumb last, as it may hang under the background.
    if (tra_preBgImg) {
        ScreenSpace::Place(*tra_preBgImg, ve2_center);
    }
    if (distance < fl_minDis) {
        // Scripts rely on the silence here: they keep the last direction.
        ScreenSpace::Place(*tra_pre, Input::PointerPosition());
    } else if (distance < fl_maxDis) {
        ScreenSpace::Place(*tra_pre, finger);
        // The ratio is taken against half the collider's width, not fl_maxDis: 60 pixels on a
        // collider 200 wide report 0.6.
        const float halfWidth = Require(Owner().Get<BoxCollider>()).Size().x / 2;
        Raise(Axis2Angle(true), distance / halfWidth);
    } else {
        // Holds the thumb on the circle: with a radius of 100, a finger 250 pixels to the right
        // leaves it 100 to the right.
        ScreenSpace::Place(*tra_pre, ve2_center + Math::Normalized(ve2_move) * fl_maxDis);
        Raise(Axis2Angle(true), 1);
    }
}

void VUIJoyStick::ShowImages(const Vector3& position, float opacity) const {
    for (SceneObject* image : {tra_preBgImg.Get(), tra_pre.Get()}) {
        if (image == nullptr) {
            continue;
        }
        image->SetPosition(position);
        if (auto* widget = image->Get<UIWidget>()) {
            widget->SetAlpha(opacity);
        }
    }
}

} // namespace Vesk
