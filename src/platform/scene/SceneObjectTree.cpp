#include "platform/scene/SceneObject.h"

#include "platform/base/ScriptMemory.h"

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
    const SceneObject* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    return const_cast<SceneObject&>(*root);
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
    const LocalPose before{_parent, _localPosition, _localRotation, _localScale};
    Unlink();
    Link(parent);
    if (keep == Keep::WorldPose) {
        const Vector3 oldScale = _localScale;
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(Vector3(1));
        SetLocalScale(RescaledToKeep(scale, WorldScale(), oldScale));
    }
    try {
        RefreshActivation();
    } catch (const ScriptMemoryRefused&) {
        TakeBackMove(before);
        throw;
    }
    AnnounceNewParent();
    return true;
}

// A move whose hooks are refused goes back to the parent it came from, last among its children.
void SceneObject::TakeBackMove(const LocalPose& before) {
    const ScriptMemory::PuttingBack puttingBack;
    Unlink();
    Link(before.parent);
    SetLocalPosition(before.position);
    SetLocalRotation(before.rotation);
    SetLocalScale(before.scale);
    RefreshActivation();
}

bool SceneObject::CanMoveUnder(const SceneObject* parent) const {
    if (parent == nullptr) {
        return !_dying && OwningTemplate() == nullptr;
    }
    return !_dying && !parent->_dying && !parent->IsInside(*this) &&
           parent->OwningTemplate() == OwningTemplate();
}

void SceneObject::Link(SceneObject* parent) {
    ++_treeVersion;
    _parent = parent;
    _siblings = parent != nullptr ? &parent->_children : &Roots();
    _siblings->Append(*this);
    JoinTemplate(parent != nullptr ? parent->_template : nullptr);
    InvalidatePose();
}

// Every object knows its template, so that a move need not look for the root. Only a new tree, or
// a level's objects that come to life, change template.
void SceneObject::JoinTemplate(Template* owner) {
    if (_template != owner) {
        ForEachInTree([owner](SceneObject& each) { each._template = owner; });
    }
}

void SceneObject::Unlink() {
    ++_treeVersion;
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
    // So that hanging a new object under a long chain costs no walk up the chain.
    if (ancestor.ChildCount() == 0) {
        return this == &ancestor;
    }
    for (const SceneObject* each = this; each != nullptr; each = each->_parent) {
        if (each == &ancestor) {
            return true;
        }
    }
    return false;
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

// Several children may share a name, so each is tried in turn, depth first. Each entry is an object
// and where the rest of the path begins.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    static auto* pending = new std::vector<std::pair<const SceneObject*, std::size_t>>;
    pending->assign(1, {this, 0});
    while (!pending->empty()) {
        const auto [parent, begin] = pending->back();
        pending->pop_back();
        const std::size_t slash = path.find('/', begin);
        const std::string_view name = path.substr(begin, slash - begin);
        if (slash == std::string_view::npos) {
            for (SceneObject& child : parent->_children) {
                if (child._name == name) {
                    return &child;
                }
            }
            continue;
        }
        for (int i = parent->ChildCount() - 1; i >= 0; --i) {
            if (const SceneObject& child = parent->Child(i); child._name == name) {
                pending->emplace_back(&child, slash + 1);
            }
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindInTree(std::string_view name) {
    TreeWalk walk(*this, Search::IncludeInactive);
    while (SceneObject* each = walk.Next()) {
        if (each->_name == name) {
            return each;
        }
    }
    return nullptr;
}

} // namespace Vesk
