#pragma once

#include "camera/controllers/Jitter.h"
#include "camera/controllers/ObjectCamera.h"
#include "platform/math/Curve.h"

namespace Vesk {

// Follows the player on an orbit. The arrow keys turn it until they are let go, and the wheel zooms
// all the way in or out.
class ThirdCamera : public ObjectCamera {
public:
    static void Describe(Fields<ThirdCamera>& fields);

    void SetMainPlayer(SceneObject* player);
    // The camera's bearing from the player, from +x towards +z.
    float FlatAngle() const { return _flatAngle; }

    // One step each.
    void CamaraRotateLeft();
    void CamaraRotateRight();
    void RotateBack();

    // One of the presets 1 to 5.
    void DoShake(int type, float fDelay);
    void DoShake1(float intensity, float seconds) { _shake.Start(Owner(), intensity, seconds); }

    // The pitch above its least, over the square of the distance beyond its least.
    float CurLineSensi() const;

protected:
    void OnStart() override { _updateType = CameraUpdateType::AfterFrame; }
    void UpdateCamera() override;

private:
    void ReadWheel();
    void ReadKeys();
    void Place();

    // One step of zooming out, and one of zooming in.
    void angleChange();
    void revertAngleChange();
    void ApplyZoom();
    void EndZoom(float timer);

    void ShakeNow(int type) { DoShake(type, 0); }
    Routine ShakeAfter(float delay, float intensity, float seconds);

    Ref<SceneObject> _mainPlayer;
    float _distanceToPlayer = 32;
    float _angle = 35;
    float _flatAngle = 280;
    float _fiatAngleSet = 280; // the home that the bearing returns to
    float _sensitivity1 = 5;   // degrees a step
    float _heightOfSet = 0.7f;
    float _minDistance = 15;
    float _maxDistance = 32;
    float _minAngle = 12;
    float _maxAngle = 35;
    Curve _curve = Curve::Linear(0, 0, 1, 1);
    float _timer = 1; // 0 zoomed in, 1 zoomed out
    float _rateX = 3;
    float _rateY = 3;
    float _rateZ = 3;
    float _rateW = 3;
    bool _isRotateBack = true; // false on the way home

    Vector3 _lookPoint{0};
    PoseShake _shake;
};

} // namespace Vesk
