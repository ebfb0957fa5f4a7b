#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Beside a MeshShatter, lays the texture on fresh faces by their place in the world.
class ShatterUvMapper : public Component {
public:
    static void Describe(Fields<ShatterUvMapper>& fields);

    Vector2 Map(Vector3 position, Vector3 normal) const;

private:
    float _scale = 1;
};

} // namespace Vesk
