#pragma once

#include "platform/math/Quaternion.h"

namespace Vesk {

class SceneObject;

// Random displacement whose intensity falls evenly to nothing.
class Jitter {
public:
    // A length of 0 or less lasts one step.
    void Start(float intensity, float seconds);
    bool IsActive() const { return _intensity > 0; }
    // Displaces the object from where it stands. The rates weigh the rotation's x, y, z and w.
    void Step(SceneObject& object, const Vector4& rates = Vector4(1));

private:
    float _intensity = 0;
    float _decay = 0; // a second
};

// A jitter round the world pose that the object had when it began, and gets back at the end.
class PoseShake {
public:
    void Start(const SceneObject& object, float intensity, float seconds);
    // Returns whether the shake has just ended.
    bool Step(SceneObject& object, const Vector4& rates = Vector4(1));

private:
    Jitter _jitter;
    bool _shaking = false;
    Vector3 _originalPos{0};
    Quaternion _originalRot = Math::kIdentity;
};

} // namespace Vesk
