#pragma once

#include "platform/math/Frustum.h"
#include "platform/scene/Component.h"

#include <map>
#include <optional>

namespace Vesk {

class FS_ShadowManagerMesh;
class FS_ShadowSimple;
class Material;

// Shadows of one key are drawn together.
struct FS_MeshKey {
    bool isStatic = false;
    const Material* mat = nullptr;

    auto operator<=>(const FS_MeshKey&) const = default;
};

// Owns the batches of blob shadows. It belongs to the level.
class FS_ShadowManager final : public Component {
public:
    // Made when the level has none.
    static FS_ShadowManager& Manager();

    void registerGeometry(const FS_ShadowSimple& s, FS_MeshKey meshKey);
    // What the main camera sees in this frame; none, with a warning, when there is no such camera.
    const std::optional<Frustum>& getCameraFustrumPlanes();

protected:
    void OnStart() override;

private:
    inline static Ref<FS_ShadowManager> _manager;

    std::map<FS_MeshKey, Ref<FS_ShadowManagerMesh>> shadowMeshes;
    std::optional<Frustum> fustrumPlanes;
    std::int64_t frameCalcedFustrum = 0;
};

} // namespace Vesk
