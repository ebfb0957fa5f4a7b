#include "platform/scene/RelativePose.h"

#include "platform/scene/SceneObject.h"

namespace Vesk {
namespace {

Matrix4 LocalPose(const SceneObject& object) {
    return Math::Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

Matrix4 LocalPoseInverse(const SceneObject& object) {
    return Math::ComposeInverse(object.LocalPosition(), object.LocalRotation(),
                                object.LocalScale());
}

bool HoldsOrIs(const SceneObject* space, const SceneObject& object) {
    return space == nullptr || object.Parent() == space || object.IsInside(*space);
}

// From the space's ancestor that holds the object, down to the object.
Matrix4 PoseUnder(const SceneObject& object, const SceneObject* ancestor) {
    if (ancestor == nullptr) {
        return object.LocalToWorld();
    }
    SceneObject::Stack chain;
    for (const SceneObject* each = &object; each != ancestor; each = each->Parent()) {
        chain.Push(const_cast<SceneObject&>(*each));
    }
    Matrix4 pose(1);
    while (const SceneObject* each = chain.Pop()) {
        pose = pose * LocalPose(*each);
    }
    return pose;
}

} // namespace

Matrix4 PoseInParent(const SceneObject& object) {
    return Matrix4(1) * LocalPose(object);
}

// Climbs from the space to the first ancestor that holds the object, without recursion: trees may
// be deep.
Matrix4 RelativePose(const SceneObject& object, const SceneObject* space) {
    SceneObject::Stack climbed;
    while (!HoldsOrIs(space, object)) {
        climbed.Push(const_cast<SceneObject&>(*space));
        space = space->Parent();
    }
    Matrix4 pose = PoseUnder(object, space);
    while (const SceneObject* each = climbed.Pop()) {
        pose = LocalPoseInverse(*each) * pose;
    }
    return pose;
}

} // namespace Vesk
