#pragma once

namespace Vesk {

class SceneObject;

// Moves the meshes of the active mesh renderers at and below the root into one mesh in world space,
// so that neighbours of one material draw in one call. Each renderer is still culled, disabled and
// given materials by itself, but can no longer move.
void CombineStatic(SceneObject& root);

} // namespace Vesk
