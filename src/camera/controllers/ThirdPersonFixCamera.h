#pragma once

#include "camera/controllers/CameraUpdateType.h"
#include "camera/controllers/Jitter.h"
#include "platform/scene/Component.h"

namespace Vesk {

class SpecialCamera;

// Eases towards a fixed offset from the object tagged "Player", or towards a view of both the
// player and a SpecialCamera's object.
class ThirdPersonFixCamera : public Component {
public:
    static void Describe(Fields<ThirdPersonFixCamera>& fields);

    void StartSpecialCamera(SpecialCamera& marker);
    void StopSpecialCamera();
    // Jumps to the offset.
    void ResetPosition();
    // In between, the camera is left to whatever else moves it.
    void TweenBegin() { _isCameraITween = true; }
    void TweenEnd() { _isCameraITween = false; }
    void DoShake(float intensity, float seconds) { _jitter.Start(intensity, seconds); }

    // The easing rates with and without a marker. Both are slow for a while after a switch.
    float GetSpecialSmooth() const;
    float GetNormalSmooth() const;

protected:
    void OnFrame() override { UpdateIn(CameraUpdateType::EveryFrame); }
    void OnAfterFrame() override { UpdateIn(CameraUpdateType::AfterFrame); }
    void OnPhysicsStep() override { UpdateIn(CameraUpdateType::FixedStep); }

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    void UpdateIn(CameraUpdateType phase);
    const SceneObject* FindPlayer();
    Pose NormalPose(const SceneObject& player) const;
    Pose FramingPose(const SceneObject& player) const;
    bool HasJustSwitched() const;
    void MoveTowards(const Pose& goal, float share);
    void ShakeAsSet() { DoShake(_shakeIntensity, _shakeTime); }

    float _smooth = 3;
    bool _noLerp = false;
    Vector3 _offset{0};
    Quaternion _direction = Math::kIdentity;
    CameraUpdateType _updateType = CameraUpdateType::EveryFrame;
    float _shakeIntensity = 30;
    float _shakeTime = 0.15f;

    Ref<SpecialCamera> _specialCamera;
    float _specialTimer = 0; // into or out of the framing
    Ref<SceneObject> _player;
    bool _isCameraITween = false;
    Jitter _jitter;
};

} // namespace Vesk
