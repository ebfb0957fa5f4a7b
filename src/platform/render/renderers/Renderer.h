#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"

#include <memory>
#include <span>
#include <vector>

namespace Vesk {

class Camera;
class Material;
class Mesh;

// What a renderer has to draw. It must stay as it is until the camera has drawn.
struct Geometry {
    Mesh* mesh = nullptr;
    Matrix4 transform = Math::kIdentityMatrix;
    // For a skinned mesh, in place of the transform: from the mesh to the world, for each bone.
    std::span<const Matrix4> bones;
    // The sub-meshes that are this renderer's, when not all are.
    std::span<const int> subMeshes;
};

// Something that cameras draw while it is running. Each material draws the sub-mesh of its number;
// further ones draw the last sub-mesh again.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    static void Describe(Fields<Renderer>& fields);

    // The running renderers, in no order.
    static std::span<Renderer* const> All();

    // The materials as they are, which other renderers may use too. None for a missing slot.
    const Materials& SharedMaterials() const { return _materials; }
    const std::shared_ptr<Material>& SharedMaterial(int slot = 0) const;
    void SetSharedMaterials(Materials materials) { _materials = std::move(materials); }
    // Sets the first slot.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // The same, once those that this renderer did not make itself are replaced by private copies.
    const Materials& GetMaterials();
    const std::shared_ptr<Material>& GetMaterial(int slot = 0);

    // Within a queue, lower orders draw first, whatever their distance.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool CastsShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }
    bool ReceivesShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }

    // Into RenderSettings::lightmaps; negative for none. The tiling is scale x, y and offset x, y.
    int LightmapIndex() const { return _lightmapIndex; }
    Vector4 LightmapTiling() const { return _lightmapTiling; }
    void SetLightmap(int index, Vector4 tiling = {1, 1, 0, 0});

    // Whether a camera saw it or its shadow in the last frame.
    bool IsVisible() const { return _isVisible; }

    virtual Bounds WorldBounds() const = 0;
    // Asked for each camera that sees it, so it may face that camera. It must not change the scene.
    virtual Geometry GeometryFor(const Camera& camera) = 0;

    // For the pipeline.
    void MarkSeen() { _wasSeen = true; }
    // Turns this frame's marks into visibility, and tells the listeners.
    static void UpdateVisibility();
    // Counts up in order of enabling: among equals, the older draws first.
    std::uint64_t Serial() const { return _serial; }

protected:
    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakePrivate(std::shared_ptr<Material>& material);
    void SetVisible(bool visible);

    Materials _materials;
    bool _castShadows = true;
    bool _receiveShadows = true;
    int _sortingOrder = 0;
    int _lightmapIndex = -1;
    Vector4 _lightmapTiling{1, 1, 0, 0};

    std::vector<std::weak_ptr<Material>> _copies;
    std::size_t _rosterSlot = 0;
    std::uint64_t _serial = 0;
    bool _wasSeen = false;
    bool _isVisible = false;
};

} // namespace Vesk
