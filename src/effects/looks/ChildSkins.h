#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace Vesk {

class SceneObject;
class SkinnedMeshRenderer;

// The skinned meshes on the direct children of an object, which is where an actor wears its parts.
std::vector<Ref<SkinnedMeshRenderer>> ChildSkins(const SceneObject& object);

} // namespace Vesk
