#pragma once

#include "platform/math/Matrix.h"

namespace Vesk {

class SceneObject;

// From the object's space to another's; to world space for none. It goes by the local poses between
// the two, so whatever lies above both, even a scale of 0, has no effect on a single bit of it.
Matrix4 RelativePose(const SceneObject& object, const SceneObject* space);
// The same, to the bit, for an object right under the space: its local pose alone, so that a caller
// that knows where the object hangs need not read the object's parent.
Matrix4 PoseInParent(const SceneObject& object);

} // namespace Vesk
