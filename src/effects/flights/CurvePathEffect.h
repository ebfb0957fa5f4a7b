#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <functional>
#include <optional>

namespace Vesk {

// Scripts name these by number; a flight of any other kind does nothing.
enum class enumCurveType : int { DrawDropItem, AutoDrop, Trace, TraceStraight, Projectile };

// Flies an object along a shape that curves give, and calls a handler once when it arrives. A new
// flight replaces the one under way.
class CurvePathEffect final : public Component {
public:
    // DrawDropItem and Trace go from where the object is to the target, or to where that was last
    // seen; the others go from the start to the end.
    void DoPathEffect(SceneObject& object, Vector3 start, Vector3 end, enumCurveType type,
                      float time, SceneObject* target, float delay);
    void DoParabolaoPath(SceneObject& object, Vector3 start, Vector3 end, float time);
    void DoTraceStraightEffect(SceneObject& object, Vector3 aim, float time, float delay);

    std::function<void()> pfnEnd;
    std::function<void(Vector3)> pfnStart; // of a straight dash, before its delay

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void FollowTarget();
    void Place(float progress);
    void Arrive();

    enumCurveType _type = enumCurveType::DrawDropItem;
    Curve _dropCurve; // the others fly by the curve in force for their kind
    Ref<SceneObject> m_transform;
    Ref<SceneObject> m_targetObj;
    Vector3 vec3_startpos{0};
    Vector3 vec3_endpos{0};
    float dwExecuteTime = 0;
    float m_fdwStartTime = 0;
    float m_fdurateTime = 0;
    bool b_Finished = true;
};

} // namespace Vesk
