/*
 * Places the camera on a sphere round the player from a pitch, a bearing and a distance, then aims
 * it and adds any shake. Input changes only those values: the arrow keys step the bearing, and the
 * wheel starts a repeating call that runs the zoom timer from one end to the other. While a
 * CameraMover is moving the same object, the position is left to it, and only the aim and the
 * shake are applied.
 */
#include "camera/controllers/ThirdCamera.h"

#include "camera/controllers/CameraMover.h"
#include "host/binding/LuaBinding.h"
#include "platform/input/Input.h"
#include "platform/widgets/textcontrols/UIInputField.h"

namespace Vesk {
namespace {

constexpr float kFullTurn = 360;
constexpr float kOrbitLift = 2.6f;
constexpr float kZoomStep = 0.01f;
// At 0.01 a step, a full zoom takes about 100 steps, or some 2.2 seconds.
constexpr float kZoomInterval = 0.022f;

struct ShakePreset {
    float intensity;
    float seconds;
};

// Numbered from 1.
constexpr ShakePreset kShakePresets[] = {
    {1, 0.15f}, {2, 0.2f}, {2.5f, 0.3f}, {3, 0.35f}, {4, 0.4f}};

} // namespace

VESK_LUA_COMPONENT(ThirdCamera, ObjectCamera);

void ThirdCamera::Describe(Fields<ThirdCamera>& fields) {
    fields.Add("MainPlayer", &ThirdCamera::_mainPlayer);
    fields.Add("distanceToPlayer", &ThirdCamera::_distanceToPlayer);
    fields.Add("angle", &ThirdCamera::_angle);
    fields.Add("flatAngle", &ThirdCamera::_flatAngle);
    fields.Add("fiatAngleSet", &ThirdCamera::_fiatAngleSet);
    fields.Add("sensitivity1", &ThirdCamera::_sensitivity1);
    fields.Add("heightOfSet", &ThirdCamera::_heightOfSet);
    fields.Add("minDistance", &ThirdCamera::_minDistance);
    fields.Add("maxDistance", &ThirdCamera::_maxDistance);
    fields.Add("minAngle", &ThirdCamera::_minAngle);
    fields.Add("maxAngle", &ThirdCamera::_maxAngle);
    fields.Add("curve", &ThirdCamera::_curve);
    fields.Add("timer", &ThirdCamera::_timer);
    fields.Add("rateX", &ThirdCamera::_rateX);
    fields.Add("rateY", &ThirdCamera::_rateY);
    fields.Add("rateZ", &ThirdCamera::_rateZ);
    fields.Add("rateW", &ThirdCamera::_rateW);
    fields.Add("IsRotateBack", &ThirdCamera::_isRotateBack);
    fields.Method("CamaraRotateLeft", &ThirdCamera::CamaraRotateLeft);
    fields.Method("CamaraRotateRight", &ThirdCamera::CamaraRotateRight);
    fields.Method("RotateBack", &ThirdCamera::RotateBack);
    fields.Method("DoShake", &ThirdCamera::ShakeNow);
    fields.Method("angleChange", &ThirdCamera::angleChange);
    fields.Method("revertAngleChange", &ThirdCamera::revertAngleChange);
}

void ThirdCamera::SetMainPlayer(SceneObject* player) {
    _mainPlayer = player;
}

void ThirdCamera::CamaraRotateLeft() {
    // The bearing may go one full turn either side of home: with a home of 280, from -80 to 640.
    if (_flatAngle > _fiatAngleSet - kFullTurn) {
        _flatAngle -= _sensitivity1;
    }
}

void ThirdCamera::CamaraRotateRight() {
    if (_flatAngle < _fiatAngleSet + kFullTurn) {
        _flatAngle += _sensitivity1;
    }
}

void ThirdCamera::RotateBack() {
    // Tested before the move, because a gap of one step or less is closed by the line below. From
    // 290 with home 280 and step 5, the first call gives 285 and false, the second 280 and true.
    _isRotateBack = std::abs(_flatAngle - _fiatAngleSet) <= _sensitivity1;
    _flatAngle = Math::MoveTowards(_flatAngle, _fiatAngleSet, _sensitivity1);
}

void ThirdCamera::DoShake(int type, float fDelay) {
    // Other numbers are ignored, which also keeps the index inside the table.
    if (type >= 1 && type <= std::ssize(kShakePresets)) {
        const ShakePreset& preset = kShakePresets[type - 1];
        StartRoutine(ShakeAfter(fDelay, preset.intensity, preset.seconds));
    }
}

Routine ThirdCamera::ShakeAfter(float delay, float intensity, float seconds) {
    // The shake records its pose when it starts, so the wait has to come first.
    co_await WaitSeconds(delay);
    DoShake1(intensity, seconds);
}

void ThirdCamera::UpdateCamera() {
    // Without a player nothing runs, not even the return to the home bearing.
    if (!_mainPlayer) {
        return;
    }
    // Comes before the check for being active, so a return that has begun finishes while another
    // controller is in charge.
    if (!_isRotateBack) {
        RotateBack();
    }
    if (!IsActive()) {
        return;
    }
    ReadWheel();
    ReadKeys();
    const CameraMover* mover = Owner().Get<CameraMover>();
    if (mover == nullptr || !mover->IsMoving()) {
        Place();
    }
    Owner().LookAt(_lookPoint);
    // Has to come last: a running shake first puts back the pose it began with, which replaces the
    // one set above.
    _shake.Step(Owner(), {_rateX, _rateY, _rateZ, _rateW});
}

void ThirdCamera::ReadWheel() {
    // The exact comparisons work because EndZoom stores exactly 0 or 1. In between, a zoom is
    // under way and the wheel is ignored.
    if (Input::WheelAxis() < 0 && _timer == 0) {
        CallRepeatedly("angleChange", 0, kZoomInterval);
    } else if (Input::WheelAxis() > 0 && _timer == 1) {
        CallRepeatedly("revertAngleChange", 0, kZoomInterval);
    }
}

void ThirdCamera::ReadKeys() {
    const bool isTyping = UIInputField::Focused() != nullptr;
    if (!isTyping && Input::IsKeyHeld(Key::Left)) {
        CamaraRotateLeft();
    }
    if (!isTyping && Input::IsKeyHeld(Key::Right)) {
        CamaraRotateRight();
    }
    // Not tied to typing, so a key let go after an input field takes the focus still sends the
    // camera home.
    if (Input::IsKeyUp(Key::Left) || Input::IsKeyUp(Key::Right)) {
        _isRotateBack = false;
    }
}

void ThirdCamera::Place() {
    const float pitch = _angle * Math::kDegreesToRadians;
    const float bearing = _flatAngle * Math::kDegreesToRadians;
    // With pitch 35, bearing 280 and distance 32, the camera stands about 4.6 along x and -25.8
    // along z from the player, and 21 above, lift included.
    const Vector3 direction{std::cos(pitch) * std::cos(bearing), std::sin(pitch),
                            std::cos(pitch) * std::sin(bearing)};
    const Vector3 player = _mainPlayer->Position();
    Owner().SetPosition(player + direction * _distanceToPlayer + Math::kUp * kOrbitLift);
    // Kept in a member, as the aim still needs it in updates that skip this method.
    _lookPoint = player + Math::kUp * _heightOfSet;
}

void ThirdCamera::angleChange() {
    // The timer passes the end by a fraction of a step, and the next call then stops the zoom.
    if (_timer > 1) {
        EndZoom(1);
        return;
    }
    _timer += kZoomStep;
    ApplyZoom();
}

void ThirdCamera::revertAngleChange() {
    if (_timer < 0) {
        EndZoom(0);
        return;
    }
    _timer -= kZoomStep;
    ApplyZoom();
}

// The camera slides on a parabola: the pitch grows with the square of the distance.
void ThirdCamera::ApplyZoom() {
    // With the default limits and curve, a timer of 0.25 gives a pitch of 17.75 and a distance of
    // 15 + 8.5 = 23.5, half way out for a quarter of the pitch.
    _angle = Math::Lerp(_minAngle, _maxAngle, _curve.Evaluate(_timer));
    const float distance = _minDistance + std::sqrt((_angle - _minAngle) / CurLineSensi());
    _distanceToPlayer = Math::Clamp(distance, _minDistance, _maxDistance);
}

void ThirdCamera::EndZoom(float timer) {
    CancelAllCalls();
    // Snaps off the overshoot and rounding of the steps, or ReadWheel would never match the end
    // again.
    _timer = timer;
}

float ThirdCamera::CurLineSensi() const {
    // The distance limits must differ, since the range is a divisor. The defaults give 23 / 289,
    // about 0.08.
    const float range = _maxDistance - _minDistance;
    return (_maxAngle - _minAngle) / (range * range);
}

} // namespace Vesk
