#pragma once

#include "camera/controllers/Jitter.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Vesk {

// Jitters its object for a moment, and puts it back.
class CameraShake : public Component {
public:
    using ShakeEndHandler = std::function<void()>;

    static void Describe(Fields<CameraShake>& fields);

    // During a shake, these start it afresh round the same pose.
    void DoShake(float intensity, float seconds) { _shake.Start(Owner(), intensity, seconds); }
    void DoShake() { DoShake(_shakeIntensity, _shakeTime); }

    // Called once the pose is restored; it may start the next shake.
    ShakeEndHandler shakeEnd;

protected:
    void OnFrame() override;

private:
    float _shakeIntensity = 30;
    float _shakeTime = 0.15f;

    PoseShake _shake;
};

} // namespace Vesk
