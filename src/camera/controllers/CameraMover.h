#pragma once

#include "camera/controllers/ObjectCamera.h"
#include "platform/math/Quaternion.h"

namespace Vesk {

// Pushes its camera along its line of sight, holds it there and brings it back.
class CameraMover : public ObjectCamera {
public:
    static void Describe(Fields<CameraMover>& fields);

    // The return begins `allTime` after the push does.
    void DoMove(float hight, float runtime, float allTime, float delay);
    // From the order until the camera is back.
    bool IsMoving() const { return m_bIsRunning; }

protected:
    void OnStart() override { _updateType = CameraUpdateType::EveryFrame; }
    void UpdateCamera() override;

private:
    void MoveAsSet() { DoMove(m_fHight, m_fRuntime, m_fTotalTime, 0); }
    void PushBy(float share);
    void Finish();

    float m_fHight = 2;
    float m_fRuntime = 0.5f;
    float m_fTotalTime = 2;
    float m_fEndRunTime = 1;

    bool m_bIsRunning = false;
    float m_fStartTime = 0;
    Vector3 _origPos{0};
    Quaternion _origRot = Math::kIdentity;
};

} // namespace Vesk
