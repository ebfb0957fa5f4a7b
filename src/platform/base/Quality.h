#pragma once

namespace Vesk {

// Scripts set these freely, so whoever reads one clamps it to what it can do.
struct QualitySettings {
    int pixelLightCount = 4;
    int antiAliasing = 0;       // samples a pixel
    int masterTextureLimit = 0; // how many of the largest mip levels to skip
    float lodBias = 1;
    int maximumLODLevel = 0;
    float shadowDistance = 40; // 0 turns shadows off
    int shadowProjection = 1;  // 0 fits the view closely, 1 keeps edges still as the camera moves
    int particleRaycastBudget = 256;
    int anisotropicFiltering = 1; // 0 off, 1 as each texture asks, 2 for all
    bool softVegetation = true;
};

// The quality levels, fastest first. Each keeps the changes made to its settings.
namespace Quality {

inline constexpr int kLevelCount = 6;

int Level();
// Clamped to the levels that exist.
void SetLevel(int level);
// Those of the current level.
QualitySettings& Settings();

} // namespace Quality

} // namespace Vesk
