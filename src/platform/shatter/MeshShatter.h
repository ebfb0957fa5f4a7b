#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Vesk {

// Breaks what its object shows into pieces that tumble.
class MeshShatter : public Component {
public:
    static void Describe(Fields<MeshShatter>& fields);

    // Deactivates the object, and returns the root objects that take the place of the meshes on and
    // below it. They are smaller near the impact, a point in the world. Without a mesh, nothing
    // happens.
    std::vector<SceneObject*> Shatter(Vector3 impact);

private:
    int _pieces = 12;
    float _lifetime = 4;
};

} // namespace Vesk
