#pragma once

#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Vesk {

class LuaCamera;

// On the main camera's object: draws the manual cameras once a frame, each with its own fog, sky
// and ambient colour, and with the scene's main light off.
class CameraManualRender : public Component, public AfterRenderListener {
public:
    // Only takes a camera that is set to manual rendering.
    static void AddCamera(LuaCamera& camera);
    static void RemoveCamera(const LuaCamera& camera);

    void OnAfterRender(Camera& camera) override;

protected:
    void OnAfterFrame() override;

private:
    static void RenderCameras();

    inline static std::vector<Ref<LuaCamera>> m_cameras;
    inline static std::int64_t _lastFrame = -1;
};

} // namespace Vesk
