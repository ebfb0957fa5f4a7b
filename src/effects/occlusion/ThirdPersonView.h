#pragma once

#include "effects/occlusion/BlockEffect.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace Vesk {

class Camera;

// Keeps its object visible: watches for roofs between it and the main camera, and applies a
// treatment while there are any.
class ThirdPersonView final : public Component {
public:
    // Type 1 gives the occluders the ratio as their alpha. Type 2 puts the object's skins on the
    // named shader while it is hidden, and type 3 on "_Block" variants at each refresh; for both,
    // the ratio is the rim's power. Any other type does nothing.
    void OpenObserveState(int effectType, float ratio, Color color, std::string_view shaderName);
    // After the object's meshes or materials have changed.
    void RefreshOccluderShader();
    void RemoveSelf() { DestroyNow(); }

    bool Observe() const { return bObserve; }
    void SetObserve(bool observe) { bObserve = observe; }

protected:
    void OnAfterFrame() override;
    void OnDestroy() override { DropTreatment(); }

private:
    void DropTreatment();
    void AddHitsFromTheCamera(Vector3 eye, Vector3 chest, float distance);

    Ref<Camera> _camera;
    std::unique_ptr<BlockEffect> blockEffect;
    std::vector<RayHit> _hits;
    std::vector<RayHit> _hitsFromCamera;
    bool bObserve = true;
};

} // namespace Vesk
