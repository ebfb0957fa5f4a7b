/*
 * Moves the camera a share of the way towards a goal pose in one chosen phase of the frame. The
 * goal and the easing rate depend on whether a SpecialCamera marker is set; starting or stopping
 * one also restarts a timer that holds the rate low for a while. A tween suspends all of this, and
 * without a player the camera stays where it is.
 */
#include "camera/controllers/ThirdPersonFixCamera.h"

#include "camera/controllers/SpecialCamera.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"

namespace Vesk {
namespace {

// The camera eases slowly for a while after each switch.
constexpr float kSwitchSeconds = 3;
constexpr float kSwitchRate = 0.5f;

Vector3 RootPosition(const SceneObject& object) {
    // Objects without such a child are measured from their own position.
    const SceneObject* root = object.FindChild("Root");
    return (root != nullptr ? *root : object).Position();
}

} // namespace

VESK_COMPONENT(ThirdPersonFixCamera, Component);

void ThirdPersonFixCamera::Describe(Fields<ThirdPersonFixCamera>& fields) {
    using Self = ThirdPersonFixCamera;
    fields.Add("smooth", &Self::_smooth);
    fields.Add("noLerp", &Self::_noLerp);
    fields.Add("offset", &Self::_offset);
    fields.Add("direction", &Self::_direction);
    fields.Add("updateType", &Self::_updateType);
    fields.Add("shakeIntensity", &Self::_shakeIntensity);
    fields.Add("shakeTime", &Self::_shakeTime);
    fields.Method("ResetPosition", &Self::ResetPosition);
    fields.Method("TweenBegin", &Self::TweenBegin);
    fields.Method("TweenEnd", &Self::TweenEnd);
    fields.Method("DoShake", &Self::ShakeAsSet);
}

void ThirdPersonFixCamera::StartSpecialCamera(SpecialCamera& marker) {
    _specialCamera = &marker;
    _specialTimer = Clock::Time();
}

void ThirdPersonFixCamera::StopSpecialCamera() {
    _specialCamera = nullptr;
    // Restarted on the way out too, so that the camera doesn't rush back to the normal pose.
    _specialTimer = Clock::Time();
}

void ThirdPersonFixCamera::ResetPosition() {
    if (const SceneObject* player = FindPlayer()) {
        // A share of 1 covers the whole distance at once. Any marker stays set, so the next update
        // eases back towards its framing.
        MoveTowards(NormalPose(*player), 1);
    }
}

void ThirdPersonFixCamera::UpdateIn(CameraUpdateType phase) {
    if (phase != _updateType || _isCameraITween) {
        return;
    }
    if (const SceneObject* player = FindPlayer()) {
        const Pose goal = _specialCamera ? FramingPose(*player) : NormalPose(*player);
        const float rate = _specialCamera ? GetSpecialSmooth() : GetNormalSmooth();
        // At rate 3 and a frame of 0.02 s, the camera covers 0.06 of what is left.
        MoveTowards(goal, _noLerp ? 1 : rate * Clock::Delta());
        // Comes after the easing and is not undone; later easing pulls the camera back to its
        // goal.
        _jitter.Step(Owner());
    }
}

const SceneObject* ThirdPersonFixCamera::FindPlayer() {
    if (!_player) {
        _player = SceneGraph::FindWithTag("Player");
    } else if (!_player->IsActiveInTree()) {
        // A deactivated player costs this update, and the next call searches by tag again.
        _player = nullptr;
    }
    return _player.Get();
}

ThirdPersonFixCamera::Pose ThirdPersonFixCamera::NormalPose(const SceneObject& player) const {
    return {player.Position() + _offset, _direction};
}

// Behind and above the player, looking at the point half way to the marker.
ThirdPersonFixCamera::Pose ThirdPersonFixCamera::FramingPose(const SceneObject& player) const {
    const SpecialCamera& marker = *_specialCamera;
    const Vector3 pivot = RootPosition(player) + Math::kUp * marker.deltaY_Root;
    // The height difference is dropped, so the camera backs off level however high the marker is.
    const Vector3 toMarker = Math::Flattened(RootPosition(marker.Owner()) - pivot);
    const Vector3 position =
        pivot - Math::Normalized(toMarker) * marker.deltaX + Math::kUp * marker.deltaY;
    // With the marker's defaults, a player root at (0, 0, 0) and a marker root at (0, 2, 10), the
    // pivot is (0, 2, 0), and the camera stands at (0, 4, -2) looking at (0, 2, 5).
    return {position, Math::LookRotation(pivot + toMarker / 2.0f - position)};
}

float ThirdPersonFixCamera::GetSpecialSmooth() const {
    // Needs a marker once the slow spell is over; UpdateIn asks for this rate only while one is
    // set.
    return HasJustSwitched() ? kSwitchRate : _specialCamera->cameraSmooth;
}

float ThirdPersonFixCamera::GetNormalSmooth() const {
    return HasJustSwitched() ? kSwitchRate : _smooth;
}

bool ThirdPersonFixCamera::HasJustSwitched() const {
    // The timer starts at 0, so the first three seconds of the clock count as a switch as well.
    return Clock::Time() - _specialTimer <= kSwitchSeconds;
}

void ThirdPersonFixCamera::MoveTowards(const Pose& goal, float share) {
    Owner().SetPosition(Math::Lerp(Owner().Position(), goal.position, share));
    Owner().SetRotation(Math::Lerp(Owner().Rotation(), goal.rotation, share));
}

} // namespace Vesk
