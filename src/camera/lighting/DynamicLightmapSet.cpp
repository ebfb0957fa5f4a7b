/*
 * Swaps its own light maps into the current render settings on start, and puts the former ones
 * back on destruction.
 */
#include "camera/lighting/DynamicLightmapSet.h"

#include "platform/render/lighting/RenderSettings.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(DynamicLightmapSet, Component);

void DynamicLightmapSet::Describe(Fields<DynamicLightmapSet>& fields) {
    fields.Add("lightmaps", &DynamicLightmapSet::_lightmaps);
}

void DynamicLightmapSet::OnStart() {
    if (!_lightmaps.empty()) {
        // With no maps of its own _replaced stays unset, and OnDestroy then leaves the settings
        // alone. A former list that was empty still counts and is restored.
        _replaced = std::exchange(RenderSettings::Current().lightmaps, _lightmaps);
    }
}

void DynamicLightmapSet::OnDestroy() {
    if (_replaced) {
        RenderSettings::Current().lightmaps = std::move(*_replaced);
    }
}

} // namespace Vesk
