#pragma once

#include "platform/render/RenderListeners.h"
#include "world/obstacles/ScriptedObstacle.h"

#include <string>

namespace Vesk {

class LuaGameCamera;

// A point at which the game camera eases to other settings, and an effect may play. Its transition
// is not applied while its renderer is out of sight, but the time goes on.
class SceneObstacles : public ScriptedObstacle, public VisibilityListener {
public:
    static void Describe(Fields<SceneObstacles>& fields);
    static void Bind(LuaBinding<SceneObstacles>& bind);

    // From the camera's present values. Does nothing without a game camera.
    void StartTranstion();
    // The camera keeps what it has reached.
    void StopTranstion() { _cacheCamera = nullptr; }
    // Plays the effect, if the event type asks for one.
    void PlayParam();

protected:
    void OnFrame() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

private:
    // Only for the scripts to read.
    bool bTransport = true;
    int dwTimes = 0;
    int dwEventID = 0;
    float LRAngle = 0;
    float UDAngle = 0;
    int step = 0;
    float distance = 0;
    int easetype = 21; // the linear ease

    int dwEventType = 0;
    std::string szEffectName;
    Vector3 vEffectPosition{0};
    Vector3 vEffectRotate{0};

    // What the camera goes to; zero leaves that value alone.
    float FieldOfView = 0;
    float farClipPlane = 0;
    Vector3 offset{0};
    float time = 0;

    // The running transition, and where it began.
    Ref<LuaGameCamera> _cacheCamera;
    float m_fStartTime = 0;
    Vector3 _offset{0};
    float _FieldOfView = 0;
    float _farClipPlane = 0;
};

} // namespace Vesk
