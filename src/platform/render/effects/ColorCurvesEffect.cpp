/*
 * Recolours a picture in one blit, with a 256-texel table standing in for the three colour curves.
 * SetCurve only marks the table as stale, and the next OnPostProcess bakes it again, so several
 * changes between two frames cost one bake. Saturation is no part of the table and is handed to
 * the material on each pass.
 */
#include "platform/render/effects/ColorCurvesEffect.h"

#include "platform/render/Graphics.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

constexpr int kLevels = 256;

const PropertyId kCurves("_Curves");
const PropertyId kSaturation("_Saturation");

float Map(const Curve& curve, float level) {
    // An empty curve returns the level itself, so its column of the table is the identity while
    // other channels may still bend.
    return curve.IsEmpty() ? level : curve.Evaluate(level);
}

} // namespace

VESK_COMPONENT(ColorCurvesEffect, Component);

void ColorCurvesEffect::Describe(Fields<ColorCurvesEffect>& fields) {
    fields.Add("saturation", &ColorCurvesEffect::_saturation);
    fields.Add("red", &ColorCurvesEffect::_red);
    fields.Add("green", &ColorCurvesEffect::_green);
    fields.Add("blue", &ColorCurvesEffect::_blue);
}

const Curve& ColorCurvesEffect::GetCurve(Channel channel) const {
    return this->*MemberFor(channel);
}

void ColorCurvesEffect::SetCurve(Channel channel, Curve curve) {
    this->*MemberFor(channel) = std::move(curve);
    _curvesChanged = true;
}

bool ColorCurvesEffect::WantsPostProcess() const {
    // With saturation 1 and three identity curves the result would equal the source, so the effect
    // drops out.
    return _saturation != 1 || HasCurves();
}

void ColorCurvesEffect::OnPostProcess(RenderTexture& source, RenderTexture& destination) {
    if (!_material) {
        _material = Material::Create("Screen/ColorCurves");
    }
    // The flag starts as true, so curves that never went through SetCurve are baked on the first
    // pass too. The material must exist by now, since BakeCurves writes to it.
    if (std::exchange(_curvesChanged, false)) {
        BakeCurves();
    }
    _material->SetFloat(kSaturation, _saturation);
    Graphics::Blit(source, destination, _material.get());
}

Curve ColorCurvesEffect::*ColorCurvesEffect::MemberFor(Channel channel) {
    using Self = ColorCurvesEffect;
    // In the order of Channel, whose value is the index; a new channel needs its entry at the same
    // place.
    static constexpr std::array kMembers = {&Self::_red,        &Self::_green,
                                            &Self::_blue,       &Self::_depthRed,
                                            &Self::_depthGreen, &Self::_depthBlue};
    return kMembers.at(static_cast<std::size_t>(channel));
}

const Curve& ColorCurvesEffect::Identity() {
    // Built on the first call, so it is ready for the member initialisers however early a
    // component is constructed.
    static const Curve identity = Curve::Linear(0, 0, 1, 1);
    return identity;
}

bool ColorCurvesEffect::HasCurves() const {
    // The depth curves are left out, as they never reach the table.
    return _red != Identity() || _green != Identity() || _blue != Identity();
}

void ColorCurvesEffect::BakeCurves() {
    if (!HasCurves()) {
        // Drops an earlier table, which would otherwise go on bending the colours when only the
        // saturation is still in use.
        _material->SetTexture(kCurves, nullptr);
        return;
    }
    Image table(kLevels, 1);
    for (int x = 0; x < kLevels; ++x) {
        // Dividing by 255 rather than 256 makes the last texel exactly 1: texel 0 gives 0, 51
        // gives 0.2 and 255 gives 1.
        const float level = static_cast<float>(x) / (kLevels - 1);
        table.SetPixel(x, 0, {Map(_red, level), Map(_green, level), Map(_blue, level)});
    }
    _material->SetTexture(kCurves, std::make_shared<Texture2D>(std::move(table)));
}

} // namespace Vesk
