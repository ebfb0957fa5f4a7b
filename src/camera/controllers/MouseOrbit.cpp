/*
 * Orbits a target from a yaw, a pitch and an eased distance. After each frame Zoom and Turn update
 * these from the mouse, and Place then builds the whole pose from them, so changes made to the
 * object's rotation elsewhere don't last.
 */
#include "camera/controllers/MouseOrbit.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"

namespace Vesk {
namespace {

constexpr int kRightButton = 1;
constexpr float kZoomRate = 5;
constexpr float kFullTurn = 360;

} // namespace

VESK_COMPONENT(MouseOrbit, Component);

void MouseOrbit::Describe(Fields<MouseOrbit>& fields) {
    fields.Add("target", &MouseOrbit::_target);
    fields.Add("xSpeed", &MouseOrbit::_xSpeed);
    fields.Add("ySpeed", &MouseOrbit::_ySpeed);
    fields.Add("yMinLimit", &MouseOrbit::_yMinLimit);
    fields.Add("yMaxLimit", &MouseOrbit::_yMaxLimit);
    fields.Add("scrollSpeed", &MouseOrbit::_scrollSpeed);
    fields.Add("zoomMin", &MouseOrbit::_zoomMin);
    fields.Add("zoomMax", &MouseOrbit::_zoomMax);
    fields.Method("CalDistance", &MouseOrbit::CalDistance);
}

void MouseOrbit::CalDistance() {
    _distance = _zoomMax;
    // Setting the eased value too leaves nothing to ease, which makes this a jump.
    _distanceLerp = _zoomMax;
    if (_target) {
        Place();
    }
}

void MouseOrbit::OnStart() {
    // A target that is already set wins over the tag.
    if (!_target) {
        _target = SceneGraph::FindWithTag("MainPlayer");
    }
    if (!_target) {
        Log::Warning("MouseOrbit has no target, and no object is tagged MainPlayer");
    }
}

void MouseOrbit::OnAfterFrame() {
    if (_target) {
        Zoom();
        Turn();
        Place();
    }
}

float MouseOrbit::ClampAngle(float angle, float min, float max) {
    // With limits of 5 and 80, 370 becomes 10 and stays, while 800 becomes 440 and ends at 80.
    if (std::abs(angle) > kFullTurn) {
        angle -= std::copysign(kFullTurn, angle);
    }
    return Math::Clamp(angle, min, max);
}

float MouseOrbit::ScrollLimit(float dist, float min, float max) {
    return Math::Clamp(dist, min, max);
}

void MouseOrbit::Zoom() {
    // The eased distance starts at 0, so the camera first glides out from the target.
    _distanceLerp = Math::Lerp(_distanceLerp, _distance, Clock::Delta() * kZoomRate);
    if (Input::WheelAxis() != 0) {
        // Measured from where the camera stands, not from the goal, so a new turn of the wheel
        // replaces what was left of the last zoom. At distance 10 and speed 10, a wheel value of
        // 0.1 sets the goal to 9.
        const float present = Math::Distance(Owner().Position(), _target->Position());
        _distance = ScrollLimit(present - Input::WheelAxis() * _scrollSpeed, _zoomMin, _zoomMax);
    }
}

void MouseOrbit::Turn() {
    if (Input::IsButtonHeld(kRightButton)) {
        _yaw += Input::MouseAxes().x * _xSpeed;
        _pitch = ClampAngle(_pitch - Input::MouseAxes().y * _ySpeed, _yMinLimit, _yMaxLimit);
    }
}

void MouseOrbit::Place() {
    const Quaternion rotation = Math::FromEuler(_pitch, _yaw, 0);
    Owner().SetRotation(rotation);
    // Stepping back along the view direction keeps the target in the centre.
    Owner().SetPosition(_target->Position() + rotation * Math::kBack * _distanceLerp);
}

} // namespace Vesk
