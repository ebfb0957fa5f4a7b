/*
 * Keeps one table of settings and the index of the current level; the accessors work on these two,
 * with no locking.
 */
#include "platform/base/Quality.h"

#include <algorithm>
#include <array>

namespace Vesk::Quality {

namespace {

constexpr int kDefaultLevel = 3;

// Fields left out keep the defaults of QualitySettings, so the empty entry, index 3, is exactly
// those defaults.
std::array<QualitySettings, kLevelCount> levels{{
    {.pixelLightCount = 1, .masterTextureLimit = 1, .lodBias = 0.25f, .shadowDistance = 0},
    {.pixelLightCount = 1, .lodBias = 0.5f, .shadowDistance = 0},
    {.pixelLightCount = 2, .lodBias = 0.75f, .shadowDistance = 25},
    {},
    {.antiAliasing = 2, .lodBias = 1.5f, .shadowDistance = 60, .anisotropicFiltering = 2},
    {.antiAliasing = 4, .lodBias = 2, .shadowDistance = 90, .anisotropicFiltering = 2},
}};

int current = kDefaultLevel;

} // namespace

int Level() {
    return current;
}

void SetLevel(int level) {
    // Settings indexes the table unchecked and relies on this range: 9 becomes 5, -1 becomes 0.
    current = std::clamp(level, 0, kLevelCount - 1);
}

QualitySettings& Settings() {
    return levels[current];
}

} // namespace Vesk::Quality
