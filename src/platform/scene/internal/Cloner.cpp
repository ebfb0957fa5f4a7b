#include "platform/scene/internal/Cloner.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/declaration/ComponentClass.h"

#include <algorithm>

namespace Vesk {

SceneObject& Cloner::Clone(const SceneObject& source) {
    auto& copy = *new SceneObject(source.Name() + "(Clone)");
    try {
        CopyInto(source, copy);
    } catch (...) {
        // Nothing has seen the copy yet, and no hook of it has run.
        copy.DestroyNow();
        throw;
    }
    return copy;
}

std::size_t Cloner::BytesOfCopy(const SceneObject& source) {
    // Kept, so that a walk needs no memory once one as large has run.
    static std::vector<const SceneObject*> pending;
    pending.assign(1, &source);
    std::size_t bytes = 0;
    while (!pending.empty()) {
        const SceneObject& original = *pending.back();
        pending.pop_back();
        bytes += sizeof(SceneObject);
        for (const auto& component : original._components) {
            bytes += component->Class().Size() + component->CopyBytes();
        }
        for (const SceneObject& child : original._children) {
            pending.push_back(&child);
        }
    }
    return bytes;
}

void Cloner::CopyInto(const SceneObject& source, SceneObject& target) {
    Cloner cloner;
    cloner.CopyTree(source, target);
    // Only now is there a copy of everything that a field can refer to.
    for (const auto& [original, copy] : cloner._components) {
        original->Class().Declared().Copy(original, copy, cloner._clones);
    }
}

// Without recursion, as trees may be deep. Each copy gets its children in order before any of them
// is filled in.
void Cloner::CopyTree(const SceneObject& source, SceneObject& target) {
    std::vector<std::pair<const SceneObject*, SceneObject*>> pending{{&source, &target}};
    while (!pending.empty()) {
        const auto [original, copy] = pending.back();
        pending.pop_back();
        CopyObject(*original, *copy);
        const std::size_t firstChild = pending.size();
        for (const SceneObject& child : original->_children) {
            auto& childCopy = *new SceneObject(child._name);
            childCopy.Link(copy);
            pending.emplace_back(&child, &childCopy);
        }
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
    }
}

void Cloner::CopyObject(const SceneObject& source, SceneObject& target) {
    _clones.Add(source, target);
    target._tag = source._tag;
    target._layer = source._layer;
    target._active = source._active;
    target._static = source._static;
    target.SetLocalPosition(source._localPosition);
    target.SetLocalRotation(source._localRotation);
    target.SetLocalScale(source._localScale);
    for (const auto& original : source._components) {
        Component& copy = target.Attach(original->Class());
        copy._enabled = original->_enabled;
        _clones.Add(*original, copy);
        _components.emplace_back(original.get(), &copy);
    }
}

} // namespace Vesk
