#pragma once

#include "platform/render/meshes/PrimitiveMesh.h"

namespace Vesk {

class SceneObject;

// A new root object named for its shape, in the default material, with a collider that fits.
// Throws for a number that is no shape.
SceneObject& CreatePrimitive(Primitive shape);

} // namespace Vesk
