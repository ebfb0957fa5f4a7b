#include "platform/scene/internal/Cloner.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/declaration/ComponentClass.h"

namespace Vesk {

SceneObject& Cloner::Clone(const SceneObject& source) {
    auto& copy = *new SceneObject(source.Name() + "(Clone)");
    CopyInto(source, copy);
    return copy;
}

void Cloner::CopyInto(const SceneObject& source, SceneObject& target) {
    Cloner cloner;
    cloner.CopyTree(source, target);
    // Only now is there a copy of everything that a field can refer to.
    for (const auto& [original, copy] : cloner._components) {
        original->Class().Declared().Copy(original, copy, cloner._clones);
    }
}

void Cloner::CopyTree(const SceneObject& source, SceneObject& target) {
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
    for (const SceneObject& child : source._children) {
        auto& copy = *new SceneObject(child._name);
        copy.Link(&target);
        CopyTree(child, copy);
    }
}

} // namespace Vesk
