#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Circles its target while the right button is held, and zooms with the wheel.
class MouseOrbit : public Component {
public:
    static void Describe(Fields<MouseOrbit>& fields);

    // Jumps to the far limit.
    void CalDistance();

    // Takes one full turn off an angle beyond it, then clamps.
    static float ClampAngle(float angle, float min, float max);
    static float ScrollLimit(float dist, float min, float max);

protected:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void Zoom();
    void Turn();
    void Place();

    Ref<SceneObject> _target;
    float _xSpeed = 5;
    float _ySpeed = 5;
    float _yMinLimit = 5;
    float _yMaxLimit = 80;
    float _scrollSpeed = 10;
    float _zoomMin = 2;
    float _zoomMax = 20;

    float _distance = 7;
    float _distanceLerp = 0; // eases towards the distance
    float _yaw = -37;
    float _pitch = 47;
};

} // namespace Vesk
