#pragma once

#include "platform/render/lighting/RenderSettings.h"

namespace Vesk {

// One saved set of the world's light and air.
struct RenderSettingDesc {
    // The present settings. These two leave the intensity and the main light to the caller.
    static RenderSettingDesc Capture();
    void Apply() const;

    Color ambientLight{0, 0, 0, 0};
    float ambientIntensity = 0;
    bool bFog = false;
    Color fogColor{0, 0, 0, 0};
    float fogDensity = 0;
    float fogEndDistance = 0;
    FogMode fogMode{};
    float fogStartDistance = 0;
    std::shared_ptr<Material> skybox;
    bool bEnableMainLight = false;
};

} // namespace Vesk
