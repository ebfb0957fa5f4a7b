#pragma once

#include "platform/math/Color.h"

#include <memory>
#include <vector>

namespace Vesk {

class Material;
class Texture2D;

// Scripts name these by number; any other gives no fog.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The light and air of the whole world. Each camera reads them as it starts to draw.
struct RenderSettings {
    static RenderSettings& Current();

    Color ambientLight{0.4f, 0.4f, 0.42f, 1};
    float ambientIntensity = 1;
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Color::kGrey;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    std::shared_ptr<Material> skybox;
    std::vector<std::shared_ptr<Texture2D>> lightmaps;
};

} // namespace Vesk
