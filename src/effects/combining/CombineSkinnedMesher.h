#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Merges the skinned meshes below its object into one, with one material and one packed texture,
// when it first runs.
class CombineSkinnedMesher final : public Component {
public:
    // Each source needs a texture and bones that are found under the root by name, and must not sit
    // on the root. Otherwise it warns, and leaves them all as they are.
    static SceneObject& Combine(SceneObject& root);

protected:
    void OnStart() override { Combine(Owner()); }
};

} // namespace Vesk
