/*
 * Gathers the skins child by child into one list, in child order, which is empty if no child has
 * any.
 */
#include "effects/looks/ChildSkins.h"

#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {

std::vector<Ref<SkinnedMeshRenderer>> ChildSkins(const SceneObject& object) {
    std::vector<Ref<SkinnedMeshRenderer>> skins;
    for (const SceneObject& child : object.Children()) {
        const auto found = child.GetAll<SkinnedMeshRenderer>();
        skins.insert(skins.end(), found.begin(), found.end());
    }
    return skins;
}

} // namespace Vesk
