#include "platform/scene/SceneObject.h"

namespace Vesk {
namespace {

// Where the parent's scale is 0, no local scale could keep the world scale, so the old one stays.
Vector3 RescaledToKeep(const Vector3& wanted, const Vector3& perUnit, const Vector3& old) {
    Vector3 scale = old;
    for (int axis = 0; axis < 3; ++axis) {
        if (perUnit[axis] != 0) {
            scale[axis] = wanted[axis] / perUnit[axis];
        }
    }
    return scale;
}

} // namespace

// Never destroyed: statics may hold templates while the process exits.
ChildList& SceneObject::Roots() {
    static auto* roots = new ChildList;
    return *roots;
}

SceneObject& SceneObject::Root() const {
    return _parent != nullptr ? _parent->Root() : const_cast<SceneObject&>(*this);
}

bool SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent) {
        return true;
    }
    if (!CanMoveUnder(parent)) {
        return false;
    }
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Unlink();
    Link(parent);
    if (keep == Keep::WorldPose) {
        const Vector3 oldScale = _localScale;
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(Vector3(1));
        SetLocalScale(RescaledToKeep(scale, WorldScale(), oldScale));
    }
    RefreshActivation();
    AnnounceNewParent();
    return true;
}

bool SceneObject::CanMoveUnder(const SceneObject* parent) const {
    if (parent == nullptr) {
        return !_dying && OwningTemplate() == nullptr;
    }
    return !_dying && !parent->_dying && !parent->IsInside(*this) &&
           parent->OwningTemplate() == OwningTemplate();
}

void SceneObject::Link(SceneObject* parent) {
    _parent = parent;
    _siblings = parent != nullptr ? &parent->_children : &Roots();
    _siblings->Append(*this);
    InvalidatePose();
}

void SceneObject::Unlink() {
    if (_siblings != nullptr) {
        _siblings->Remove(*this);
    }
    _parent = nullptr;
    _siblings = nullptr;
}

void SceneObject::AnnounceNewParent() {
    Snapshot moved;
    ForEachInTree([&](const SceneObject& object) { moved.Append(object); });
    for (std::size_t i = 0; i < moved.Size(); ++i) {
        if (Component* component = moved.CreatedAt(i)) {
            component->Contain([component] { component->OnParentChanged(); });
        }
    }
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (_siblings != nullptr) {
        _siblings->CloseHoles();
    }
    return _siblingSlot;
}

void SceneObject::SetSiblingIndex(int index) {
    if (_siblings != nullptr) {
        _siblings->Move(*this, index);
    }
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject& child : _children) {
        if (child._name != path.substr(0, slash)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return &child;
        }
        if (SceneObject* found = child.FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindInTree(std::string_view name) {
    SceneObject* found = _name == name ? this : nullptr;
    for (int i = 0; found == nullptr && i < ChildCount(); ++i) {
        found = Child(i).FindInTree(name);
    }
    return found;
}

} // namespace Vesk
