#pragma once

#include "platform/math/Quaternion.h"
#include "platform/widgets/tweens/UITween.h"

#include <optional>

namespace Vesk {

// Carries its object from the pose of one object to that of another, following both as they move.
class TransformTween : public UITween {
public:
    static void Describe(Fields<TransformTween>& fields);

    // Without a `from` it starts where it stands.
    static TransformTween& Begin(SceneObject& object, float duration, SceneObject* from,
                                 SceneObject* to);

protected:
    void OnUpdate(float factor) override;

private:
    struct Pose {
        static Pose Of(const SceneObject& object);

        Vector3 position;
        Quaternion rotation;
        Vector3 localScale;
    };

    Ref<SceneObject> _from;
    Ref<SceneObject> _to;
    std::optional<Pose> _ownStart;
};

} // namespace Vesk
