#include "platform/scene/SceneObject.h"

#include "platform/base/Prefetch.h"

#include <cmath>
#include <utility>

namespace Vesk {
namespace {

// How far the squared length of a rotation may be from 1 before it is normalised.
constexpr float kUnitTolerance = 1e-5f;

// How many ancestors a change into an object's space undoes one step at a time. Above them it
// inverts a world pose, which costs the same however deep the tree, and may round differently.
constexpr int kStepsUndoneSingly = 64;

bool HasZeroAxis(const Vector3& scale) {
    return scale.x == 0 || scale.y == 0 || scale.z == 0;
}

Vector3 Reciprocal(const Vector3& scale) {
    const auto invert = [](float value) { return value != 0 ? 1 / value : 0; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

// So that the children's cache misses overlap rather than follow one another.
void PrefetchChildPoses(const SceneObject& parent) {
    for (const SceneObject& child : parent.Children()) {
        Prefetch::ForWriting(child.LocalPoseAddress());
    }
}

} // namespace

void SceneObject::SetLocalPosition(const Vector3& position) {
    if (position != _localPosition && Math::IsFinite(position)) {
        _localPosition = position;
        InvalidatePose();
    }
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
    const float lengthSquared = glm::dot(rotation, rotation);
    if (rotation == _localRotation || !std::isfinite(lengthSquared)) {
        return;
    }
    const bool isUnit = std::abs(lengthSquared - 1) < kUnitTolerance;
    _localRotation = isUnit ? rotation : glm::normalize(rotation);
    InvalidatePose();
}

Vector3 SceneObject::LocalEuler() const {
    return Math::ToEuler(_localRotation);
}

void SceneObject::SetLocalEuler(const Vector3& degrees) {
    SetLocalRotation(Math::FromEuler(degrees));
}

void SceneObject::SetLocalScale(const Vector3& scale) {
    if (scale != _localScale && Math::IsFinite(scale)) {
        _localScale = scale;
        InvalidatePose();
    }
}

void SceneObject::ResetLocalPose() {
    SetLocalPosition(Vector3(0));
    SetLocalRotation(Math::kIdentity);
    SetLocalScale(Vector3(1));
}

Vector3 SceneObject::Position() const {
    return LocalToWorld()[3];
}

void SceneObject::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->PointToLocal(position) : position);
}

Quaternion SceneObject::Rotation() const {
    UpdatePose();
    return _rotation;
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation
                                        : rotation);
}

Vector3 SceneObject::Euler() const {
    return Math::ToEuler(Rotation());
}

void SceneObject::SetEuler(const Vector3& degrees) {
    SetRotation(Math::FromEuler(degrees));
}

Vector3 SceneObject::WorldScale() const {
    UpdatePose();
    if (_parent == nullptr) {
        return _localScale;
    }
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(_rotation)) * glm::mat3(_localToWorld);
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

const Matrix4& SceneObject::LocalToWorld() const {
    UpdatePose();
    return _localToWorld;
}

Matrix4 SceneObject::WorldToLocal() const {
    Stack steps;
    const SceneObject* above = StepsToLocal(steps);
    Matrix4 toLocal = above != nullptr ? Math::Inverse(above->_localToWorld) : Matrix4(1);
    while (const SceneObject* step = steps.Pop()) {
        toLocal = step->FromParent() * toLocal;
    }
    return toLocal;
}

Matrix4 SceneObject::FromParent() const {
    const Vector3 shrink = Reciprocal(_localScale);
    glm::mat3 linear = glm::mat3_cast(glm::conjugate(_localRotation));
    for (int column = 0; column < 3; ++column) {
        linear[column] *= shrink;
    }
    Matrix4 fromParent(linear);
    fromParent[3] = Vector4(linear * -_localPosition, 1);
    return fromParent;
}

// Pushes this object and the ancestors to undo one at a time, and returns the ancestor above them,
// if any. A world pose that maps an axis to 0 cannot be inverted, so it is undone step by step.
const SceneObject* SceneObject::StepsToLocal(Stack& steps) const {
    UpdatePose();
    const SceneObject* each = this;
    for (int count = 0; each != nullptr && (count < kStepsUndoneSingly || each->_flattened);
         ++count) {
        steps.Push(const_cast<SceneObject&>(*each));
        each = each->_parent;
    }
    return each;
}

std::uint32_t SceneObject::PoseVersion() const {
    UpdatePose();
    return _poseVersion;
}

Vector3 SceneObject::Forward() const {
    return DirectionToWorld(Math::kForward);
}

Vector3 SceneObject::Right() const {
    return DirectionToWorld(Math::kRight);
}

Vector3 SceneObject::Up() const {
    return DirectionToWorld(Math::kUp);
}

Vector3 SceneObject::PointToWorld(const Vector3& local) const {
    return LocalToWorld() * Vector4(local, 1);
}

Vector3 SceneObject::PointToLocal(const Vector3& world) const {
    Stack steps;
    const SceneObject* above = StepsToLocal(steps);
    Vector3 point =
        above != nullptr ? Math::TransformPoint(Math::Inverse(above->_localToWorld), world) : world;
    while (const SceneObject* step = steps.Pop()) {
        point = (glm::conjugate(step->_localRotation) * (point - step->_localPosition)) *
                Reciprocal(step->_localScale);
    }
    return point;
}

Vector3 SceneObject::DirectionToWorld(const Vector3& local) const {
    return Rotation() * local;
}

Vector3 SceneObject::DirectionToLocal(const Vector3& world) const {
    return glm::conjugate(Rotation()) * world;
}

void SceneObject::LookAt(const Vector3& point, const Vector3& up) {
    const Vector3 direction = Math::Normalized(point - Position());
    if (direction != Vector3(0)) {
        SetRotation(Math::LookRotation(direction, up));
    }
}

void SceneObject::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Math::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// Below a stale object everything is stale already, so moving it again costs nothing, and the walk
// goes only below objects that may have a fresh child. The whole subtree is marked before the first
// hook hears of it.
void SceneObject::InvalidatePose() {
    if (_poseStale) {
        return;
    }
    if (_children.Count() == 0 && _poseWatchers == 0) {
        _poseStale = true;
        return;
    }
    Snapshot watchers;
    Stack pending;
    pending.Push(*this);
    while (SceneObject* each = pending.Pop()) {
        if (!each->_poseStale) {
            each->_poseStale = true;
            if (each->_poseWatchers != 0) {
                watchers.AppendPoseWatchers(*each);
            }
            if (std::exchange(each->_childPosed, false)) {
                PrefetchChildPoses(*each);
                pending.PushChildren(*each);
            }
        }
    }
    for (std::size_t i = 0; i < watchers.Size(); ++i) {
        if (Component& watcher = watchers.At(i); watcher.IsAlive()) {
            watcher.OnPoseChanged();
        }
    }
}

// The stale ancestors are all those up to the first fresh one, and are worked out from the top.
void SceneObject::UpdatePose() const {
    if (!_poseStale) {
        return;
    }
    if (_parent == nullptr || !_parent->_poseStale) {
        ComposePose();
        return;
    }
    Stack stale;
    for (const SceneObject* each = this; each != nullptr && each->_poseStale;
         each = each->_parent) {
        stale.Push(const_cast<SceneObject&>(*each));
    }
    while (const SceneObject* each = stale.Pop()) {
        each->ComposePose();
    }
}

// The parent's pose is fresh.
void SceneObject::ComposePose() const {
    _localToWorld = Math::Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _flattened = HasZeroAxis(_localScale);
    if (_parent != nullptr) {
        _localToWorld = _parent->_localToWorld * _localToWorld;
        _rotation = _parent->_rotation * _rotation;
        _flattened |= _parent->_flattened;
        _parent->_childPosed = true;
    }
    _poseStale = false;
    ++_poseVersion;
}

} // namespace Vesk
