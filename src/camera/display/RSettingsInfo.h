#pragma once

#include "platform/render/lighting/RenderSettings.h"

#include <string_view>

namespace Vesk {

// The fog and ambient light of a display preset.
struct RSettingsInfo {
    static constexpr std::string_view kProperties[] = {
        "fog",         "fogColor", "fogMode", "fogDensity", "fogStartDistance", "fogEndDistance",
        "ambientLight"};

    bool fog = false;
    Color fogColor = Color::kClear;
    FogMode fogMode{};
    float fogDensity = 0;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
    Color ambientLight = Color::kClear;
};

} // namespace Vesk
