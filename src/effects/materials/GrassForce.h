#pragma once

#include "platform/math/Vector.h"
#include "platform/physics/ContactListener.h"
#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Vesk {

class Material;

// Makes grass swing when something walks into its trigger, by feeding a fading force to its shader.
// It runs only while the grass is in sight.
class GrassForce final : public Component, public ContactListener, public VisibilityListener {
public:
    static void Describe(Fields<GrassForce>& fields);

    // The position is relative to the grass. Refused too soon after the last request, or while it
    // holds as many forces as it may.
    void AddForce(Vector3 force, Vector3 position);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }
    void OnTriggerEnter(Collider& other) override;

private:
    struct Force {
        Vector3 m_vNormal;
        Vector3 m_vPosition;
        float m_fMagnitude; // at first
        float strength;     // now
    };

    Routine PushAfterStep(Ref<SceneObject> walker);
    void UpdateForces();

    float m_fWaveFrequency = 6; // files set it, but the swing is always one a second
    float m_fResistance = 0.3f;
    float m_fMaxForceMagnitude = 6;
    float m_fAddForceTimeInterval = 0.5f;
    int m_nMaxForceNum = 3;

    std::shared_ptr<Material> material;
    std::vector<Force> m_ForceList;
    float m_fLastAddTime = 0;
    float fInterval = 0; // since the last force, which restarts the fading of all
    Vector3 latestPos{0};
};

} // namespace Vesk
