#pragma once

#include "host/binding/LuaObject.h"
#include "platform/scene/Layers.h"

#include <memory>

namespace Vesk {

class Camera;
class Material;
class Projector;
class RenderTexture;

// A true shadow around one followed object: a camera above it draws the casters into a texture,
// which a projector in the same place paints on the scenery. It goes on the main camera's object.
class SimpleRealShadow final : public LuaObject {
public:
    static void Describe(Fields<SimpleRealShadow>& fields);
    static void Bind(LuaBinding<SimpleRealShadow>& bind);

    // A size or ratio that is not above 0, or an empty mask, keeps the one there is. Once the rig
    // stands, only the target and the casters can change.
    void SetFollowTarget(SceneObject* obj, int m_camSize, int m_rendSize, LayerMask cullingMask,
                         LayerMask ignorLayer, float aspectRatio);

    // Where the rig stands, seen from the target, before the height is added.
    Vector3 Direction() const { return direction; }
    void ResetViewDirection(Vector3 offset) { direction = offset; }

    // None when there is no such material.
    static std::shared_ptr<Material> GetShadowMaterial(std::string_view path);

protected:
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    void CreateTexture(const Camera& mainCamera);
    void CreateCamera(const Camera& mainCamera);
    void CreateProjector();
    float FarClip() const;
    void SetOrthographic(bool orthographic);

    LayerMask dwCullingMask = MaskOf(HLayerMask::Player, HLayerMask::Actor);
    LayerMask dwIgnorlayer = ~MaskOf(HLayerMask::StaticEnv, HLayerMask::Ground);
    int m_tarTextureSize = 1024;
    int m_orthocamera_size = 14;
    int m_height = 10;
    float m_aspectRatio = 1.5f;
    bool _bProOrith = true;
    Vector3 direction{-6, 0, 0};
    std::shared_ptr<Material> shadowMaterial;

    Ref<SceneObject> objTarget;
    Ref<SceneObject> objParent;
    Ref<Camera> orthographic_camera;
    Ref<Projector> projector;
    std::shared_ptr<RenderTexture> shadowTextrue;
};

} // namespace Vesk
