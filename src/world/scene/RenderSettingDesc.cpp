/*
 * Copies the global render settings into a value and writes them back, field by field. A setting
 * must appear in both methods to survive the round trip.
 */
#include "world/scene/RenderSettingDesc.h"

namespace Vesk {

RenderSettingDesc RenderSettingDesc::Capture() {
    const RenderSettings& current = RenderSettings::Current();
    // The members not named here keep their defaults, an intensity of 0 and a disabled main light,
    // until the caller fills them.
    return {
        .ambientLight = current.ambientLight,
        .bFog = current.fog,
        .fogColor = current.fogColor,
        .fogDensity = current.fogDensity,
        .fogEndDistance = current.fogEndDistance,
        .fogMode = current.fogMode,
        .fogStartDistance = current.fogStartDistance,
        .skybox = current.skybox,
    };
}

void RenderSettingDesc::Apply() const {
    RenderSettings& current = RenderSettings::Current();
    current.ambientLight = ambientLight;
    current.fog = bFog;
    current.fogColor = fogColor;
    current.fogDensity = fogDensity;
    current.fogEndDistance = fogEndDistance;
    current.fogMode = fogMode;
    current.fogStartDistance = fogStartDistance;
    current.skybox = skybox;
}

} // namespace Vesk
