#pragma once

#include "platform/math/Matrix.h"

#include <memory>

namespace Vesk {

class Material;
class Texture;
class UIPanel;

// The clip regions that cut one panel's geometry, in the form that the shaders take.
struct UIClipping {
    static constexpr int kMaxRegions = 4;

    static UIClipping Of(const UIPanel& panel);
    void ApplyTo(Material& material) const;

    bool operator==(const UIClipping&) const = default;

    // Row i of each takes a point of the panel to region i, whose edges lie at -1 and 1.
    Matrix4 toRegionX{0};
    Matrix4 toRegionY{0};
    // Half of each region's size over its softness.
    Vector4 sharpnessX{1};
    Vector4 sharpnessY{1};
    int count = 0;
    std::shared_ptr<Texture> mask; // spread over region 0
};

} // namespace Vesk
