/*
 * Gathers the clipping panels from a panel upwards and turns each into the rows and sharpness
 * values that a shader tests points against. Of builds the whole value without touching a
 * material, and ApplyTo later writes it to one. Slot i means the same region in both matrices and
 * both sharpness vectors.
 */
#include "platform/widgets/drawing/UIClipping.h"

#include "platform/math/Scalar.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/RelativePose.h"
#include "platform/widgets/core/UIPanel.h"

#include <glm/gtc/matrix_access.hpp>

namespace Vesk {
namespace {

constexpr float kLeastSoftness = 0.001f;
// A row that puts every point outside its region.
constexpr Vector4 kNowhere{0, 0, 0, 2};

// Scales a coordinate so that the region's edges land on -1 and 1: with centre 100 and half size
// 50, x = 150 gives (150 - 100) / 50 = 1. An empty region would divide by zero, hence the fixed
// row.
Vector4 RegionRow(const Matrix4& toClipper, int axis, float center, float halfSize) {
    if (halfSize <= 0) {
        return kNowhere;
    }
    return (glm::row(toClipper, axis) - Vector4{0, 0, 0, center}) / halfSize;
}

} // namespace

UIClipping UIClipping::Of(const UIPanel& panel) {
    std::array<const UIPanel*, kMaxRegions> clippers{};
    UIClipping clipping;
    int count = 0;
    for (const UIPanel* each = &panel; each && count < kMaxRegions; each = each->ParentPanel()) {
        if (!each->Clips()) {
            continue;
        }
        clippers[count] = each;
        // The walk runs from the innermost panel out, so the nearest mask with a texture wins. It
        // trades places with slot 0, since the mask is spread over that region.
        if (!clipping.mask && each->GetClipping() == UIPanel::Clipping::Mask &&
            each->ClipTexture()) {
            clipping.mask = each->ClipTexture();
            std::swap(clippers[0], clippers[count]);
        }
        ++count;
    }
    for (int i = 0; i < count; ++i) {
        const UIPanel& clipper = *clippers[i];
        const Matrix4 toClipper = RelativePose(panel.Owner(), &clipper.Owner());
        const Vector2 center = clipper.LocalEdges().Center();
        const Vector2 half = clipper.ViewSize() / 2.0f;
        const bool soft = clipper.GetClipping() == UIPanel::Clipping::SoftClip;
        const Vector2 softness =
            glm::max(soft ? clipper.ClipSoftness() : Vector2{0, 0}, kLeastSoftness);
        clipping.toRegionX =
            glm::row(clipping.toRegionX, i, RegionRow(toClipper, 0, center.x, half.x));
        clipping.toRegionY =
            glm::row(clipping.toRegionY, i, RegionRow(toClipper, 1, center.y, half.y));
        // Half size 100 with softness 20 gives 5. A hard edge takes the least softness and gives
        // 100000, while the floor of 1 limits a softness wider than half the region.
        clipping.sharpnessX[i] = std::max(half.x / softness.x, 1.0f);
        clipping.sharpnessY[i] = std::max(half.y / softness.y, 1.0f);
    }
    clipping.count = count;
    return clipping;
}

void UIClipping::ApplyTo(Material& material) const {
    static const PropertyId kCount("_ClipCount");
    static const PropertyId kToRegionX("_ClipToX");
    static const PropertyId kToRegionY("_ClipToY");
    static const PropertyId kSharpnessX("_ClipSharpnessX");
    static const PropertyId kSharpnessY("_ClipSharpnessY");
    static const PropertyId kMask("_ClipMask");

    material.SetFloat(kCount, static_cast<float>(count));
    material.SetMatrix(kToRegionX, toRegionX);
    material.SetMatrix(kToRegionY, toRegionY);
    material.SetVector(kSharpnessX, sharpnessX);
    material.SetVector(kSharpnessY, sharpnessY);
    material.SetTexture(kMask, mask);
}

} // namespace Vesk
