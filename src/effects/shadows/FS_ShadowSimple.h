#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Plane.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

#include <array>
#include <memory>

namespace Vesk {

class Material;

// What one blob shadow adds to its batch.
struct ShadowQuad {
    std::array<Vector3, 4> corners{};
    Vector3 normal = Math::kUp;
    Color color{1, 1, 1, 0};
    Rect uvs{0, 0, 1, 1};
};

// A blob shadow: casts an invisible square above its object on to the ground that one ray finds.
class FS_ShadowSimple final : public Component {
public:
    static void Describe(Fields<FS_ShadowSimple>& fields);

    // The material of the shadows that have none of their own when they are created.
    inline static std::shared_ptr<Material> objShadowPrefab;

    // As last worked out.
    const ShadowQuad& Quad() const { return _quad; }

    float maxProjectionDistance = 100; // it fades out over this distance
    float m_size = 1;                  // half the side of the square
    float shadowHoverHeight = 0.2f;
    LayerMask layerMask = MaskOf(HLayerMask::Ground);
    std::shared_ptr<Material> shadowMaterial;
    bool isStatic = false; // worked out once, at its creation
    bool useLightSource = false;
    Ref<SceneObject> lightSource;
    Vector3 lightDirection = Math::kDown;
    bool isPerspectiveProjection = false;
    bool doVisibilityCulling = false;
    Rect uvs{0, 0, 1, 1};

protected:
    void OnCreate() override;
    void OnPrefetch() const override;
    void OnAfterFrame() override;

private:
    void CalculateShadowGeometry();
    void NoteWhereCornersLie();
    bool UpdateLightDirection();
    void PrepareCaster();
    Quaternion FacingTheLight() const;
    bool HangsUnderCaster(std::size_t index, const SceneObject& corner) const;
    Vector3 CornerPosition(std::size_t index, const SceneObject& corner) const;
    bool ProjectCorners(const Plane& shadowPlane);
    bool IsCulled(const Bounds& bounds) const;

    Ref<SceneObject> shadowCaster;
    std::array<Ref<SceneObject>, 4> cornerGOs;
    float _girth = 0; // the size for which the corners were placed
    ShadowQuad _quad;
    // Where the caster's and the corners' first line and local pose lay when they were made, only
    // to ask the cache for them ahead: a crowd's shadows outgrow it.
    std::array<const void*, 2 * 5> _linesAhead{};
};

} // namespace Vesk
