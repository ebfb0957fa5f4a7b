/*
 * Blends its object's world position, world rotation and local scale between two poses, which it
 * reads anew at each update.
 */
#include "platform/widgets/tweens/TransformTween.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(TransformTween, UITween);

void TransformTween::Describe(Fields<TransformTween>& fields) {
    fields.Add("from", &TransformTween::_from);
    fields.Add("to", &TransformTween::_to);
}

TransformTween& TransformTween::Begin(SceneObject& object, float duration, SceneObject* from,
                                      SceneObject* to) {
    auto& tween = object.GetOrAdd<TransformTween>();
    tween._from = from;
    tween._to = to;
    // Must precede RunOnce, which samples at once and thereby records the new starting pose.
    tween._ownStart.reset();
    tween.RunOnce(duration);
    return tween;
}

TransformTween::Pose TransformTween::Pose::Of(const SceneObject& object) {
    return {object.Position(), object.Rotation(), object.LocalScale()};
}

void TransformTween::OnUpdate(float factor) {
    if (!_to) {
        return;
    }
    // Recorded only once per run, since the object's own pose changes with each update below.
    if (!_ownStart) {
        _ownStart = Pose::Of(Owner());
    }
    const Pose from = _from ? Pose::Of(*_from) : *_ownStart;
    const Pose to = Pose::Of(*_to);
    Owner().SetPosition(glm::mix(from.position, to.position, factor));
    // Unclamped, as a curve may overshoot: at factor 1.1, a move from 0 to 10 reaches 11.
    Owner().SetRotation(Math::SlerpUnclamped(from.rotation, to.rotation, factor));
    Owner().SetLocalScale(glm::mix(from.localScale, to.localScale, factor));
}

} // namespace Vesk
