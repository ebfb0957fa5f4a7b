/*
 * Sets the widget's width to the sum of a parabola, highest at the ratios 0 and 1, and a sine
 * arch, highest at 0.5.
 */
#include "ui/toolkit/fitting/ChangeWidthByRatio.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

namespace {

constexpr float kNeckWidth = 36;

} // namespace

VESK_COMPONENT(ChangeWidthByRatio, Component);

void ChangeWidthByRatio::Describe(Fields<ChangeWidthByRatio>& fields) {
    fields.Add("target", &ChangeWidthByRatio::target);
    fields.Method("SetRatio", &ChangeWidthByRatio::SetRatio);
}

void ChangeWidthByRatio::SetRatio(float mRatio) {
    const int halfWidth = target->Width() / 2;
    // This is (2r - 1) squared times the neck: 36 at 0, 9 at 0.25 and 0 at 0.5, where a target 200
    // wide gives 0 + 2 * 100.
    const float neck = (4 * mRatio * mRatio - 4 * mRatio + 1) * kNeckWidth;
    const float swell = std::sin((1 - mRatio) * Math::kPi) * static_cast<float>(halfWidth);
    Require(Owner().Get<UIWidget>())
        .SetWidth(Math::ToInt(std::trunc(neck) + 2 * std::trunc(swell)));
}

} // namespace Vesk
