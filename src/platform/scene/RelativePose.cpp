#include "platform/scene/RelativePose.h"

#include "platform/scene/SceneObject.h"

namespace Vesk {

Matrix4 RelativePose(const SceneObject& object, const SceneObject* space) {
    if (space == nullptr) {
        return object.LocalToWorld();
    }
    if (&object == space) {
        return Math::kIdentityMatrix;
    }
    if (object.Parent() != space && !object.IsInside(*space)) {
        return Math::ComposeInverse(space->LocalPosition(), space->LocalRotation(),
                                    space->LocalScale()) *
               RelativePose(object, space->Parent());
    }
    const Matrix4 local =
        Math::Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    return object.Parent() == space ? local : RelativePose(*object.Parent(), space) * local;
}

} // namespace Vesk
