/*
 * Keeps one set of render settings, built with defaults at first use.
 */
#include "platform/render/lighting/RenderSettings.h"

namespace Vesk {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

} // namespace Vesk
