#pragma once

#include "platform/base/Ref.h"

#include <memory>

namespace Vesk {

class Material;
class SceneObject;

// A black plane in front of a camera, faded in and out in real time. Without its template there is
// no plane, and no fade.
class FadeMask {
public:
    void CreatePlane(SceneObject& camera);
    void HangBefore(SceneObject& camera);
    void DestroyPlane();

    // Both return whether a fade has just ended. A request during a fade is dropped.
    bool Start(float seconds, bool covered);
    bool Step();

private:
    float GoalAlpha() const { return _covered ? 1 : 0; }
    void SetAlpha(float alpha);
    void Finish();

    Ref<SceneObject> _plane;
    std::shared_ptr<Material> _material;
    bool _isFading = false;
    bool _covered = false; // or on the way there
    float _startTime = 0;
    float _seconds = 0;
};

} // namespace Vesk
