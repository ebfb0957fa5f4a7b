#pragma once

#include "platform/scene/declaration/Declaration.h"

#include <utility>
#include <vector>

namespace Vesk {

class Component;

// Deep copies of object trees. No hook runs here: the copy is not part of the scene yet.
class Cloner {
public:
    // A copy that hangs nowhere.
    static SceneObject& Clone(const SceneObject& source);
    // Makes an empty object into a copy, all but its name.
    static void CopyInto(const SceneObject& source, SceneObject& target);
    // The most that a copy holds on the scripts' budget once it has been made.
    static std::size_t BytesOfCopy(const SceneObject& source);

private:
    void CopyTree(const SceneObject& source, SceneObject& target);
    void CopyObject(const SceneObject& source, SceneObject& target);

    CloneMap _clones;
    std::vector<std::pair<Component*, Component*>> _components;
};

} // namespace Vesk
