#pragma once

#include <memory>

namespace Vesk {

class Mesh;

// Scripts name these by number.
enum class Primitive { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// The one shared mesh of that shape, centred on the origin and 1 across. The capsule and cylinder
// are 2 high; the plane is 10 by 10 and faces up; the quad faces -z.
const std::shared_ptr<Mesh>& PrimitiveMesh(Primitive shape);

} // namespace Vesk
