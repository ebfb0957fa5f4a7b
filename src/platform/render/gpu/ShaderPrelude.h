#pragma once

#include "platform/math/Color.h"
#include "platform/math/Matrix.h"

#include <array>
#include <string_view>

namespace Vesk {

// The GLSL that stands before every shader's own. The structs below mirror its uniforms.
extern const std::string_view kShaderPrelude;
// What stands round an image effect's Shade function.
extern const std::string_view kScreenEffectHead;
extern const std::string_view kScreenEffectTail;

inline constexpr unsigned kViewBlockBinding = 0;
inline constexpr unsigned kBonesBlockBinding = 1;

// The block `View`, in the std140 layout.
struct ViewUniforms {
    Matrix4 viewProjection = Math::kIdentityMatrix;
    Matrix4 shadowMatrix = Math::kIdentityMatrix;
    Vector4 viewport{};
    Vector3 cameraPosition{};
    float time = 0;
    Vector3 cameraForward = Math::kForward;
    float shadowDistance = 0;
    Vector3 sunDirection = Math::kDown; // towards the main light
    float shadowStrength = 0;
    Vector3 sunColor{};
    float shadowTexel = 0; // in the map's coordinates
    Vector3 ambient{1};
    float shadowNormalOffset = 0;
    Color fogColor;
    // Visibility at depth d is clamp(x * d + y) * exp2(-(z + w * d) * d).
    Vector4 fogFactors{0, 1, 0, 0};
};

struct LightUniforms {
    Vector4 position{}; // w is 0 for a direction towards the light
    Vector4 color{};    // w is 1 / range squared
    Vector4 cone{};     // its axis, and the cosine of half its opening

    bool operator==(const LightUniforms&) const = default;
};

inline constexpr int kMaxLightsPerObject = 4;

} // namespace Vesk
