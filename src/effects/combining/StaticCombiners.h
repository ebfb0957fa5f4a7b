#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Merges the meshes at and below its object into that of the object when it first runs. They are
// merged in world space, so the object belongs at the origin.
class CombineMesher final : public Component {
protected:
    void OnStart() override;
};

// The same as a tool that runs on demand, in the object's own space. It also gathers the parts'
// materials, and gives the object a small box for each part that has a box collider.
class Simple_MeshCombine final : public Component {
public:
    static void Describe(Fields<Simple_MeshCombine>& fields);

    void MeshCombine_Test();
    // Those of the object itself, of any shape.
    void removeBosCollider();
};

} // namespace Vesk
