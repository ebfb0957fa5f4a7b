#pragma once

#include "platform/math/Curve.h"
#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>

namespace Vesk {

class Material;

// Maps each channel of a camera's picture through a curve, then changes its saturation.
class ColorCurvesEffect final : public Component, public PostProcessListener {
public:
    // The depth curves are only kept for scripts to read back.
    enum class Channel { Red, Green, Blue, DepthRed, DepthGreen, DepthBlue };

    static void Describe(Fields<ColorCurvesEffect>& fields);

    // 0 is grey, 1 unchanged.
    float Saturation() const { return _saturation; }
    void SetSaturation(float saturation) { _saturation = saturation; }

    // A curve without keys leaves its channel unchanged.
    const Curve& GetCurve(Channel channel) const;
    void SetCurve(Channel channel, Curve curve);

    bool WantsPostProcess() const override;
    void OnPostProcess(RenderTexture& source, RenderTexture& destination) override;

private:
    static Curve ColorCurvesEffect::*MemberFor(Channel channel);
    static const Curve& Identity();
    bool HasCurves() const;
    void BakeCurves();

    float _saturation = 1;
    Curve _red = Identity();
    Curve _green = Identity();
    Curve _blue = Identity();
    Curve _depthRed = Identity();
    Curve _depthGreen = Identity();
    Curve _depthBlue = Identity();

    std::shared_ptr<Material> _material;
    bool _curvesChanged = true;
};

} // namespace Vesk
