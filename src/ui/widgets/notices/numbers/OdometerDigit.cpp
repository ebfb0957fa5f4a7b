/*
 * Spins a wheel of ten cells by moving the centerer's target on, frame by frame, and lets it
 * settle after a set number of turns. SetValue places the start of a spin, SetNewValue names its
 * target and sets it going, and OnFrame moves on until _bFinish stops it. That flag begins false,
 * so a new wheel also spins and settles on newValue.
 */
#include "ui/widgets/notices/numbers/OdometerDigit.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/scrolling/UICenterOnChild.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk {
namespace {

constexpr int kCells = 10;
constexpr int kCellsPerFrame = 4;

template <typename Widget>
void Tint(const SceneObject* object, const Color& color) {
    if (auto* widget = object != nullptr ? object->Get<Widget>() : nullptr) {
        widget->SetColor(color);
    }
}

} // namespace

VESK_COMPONENT(OdometerDigit, Component);

void OdometerDigit::Describe(Fields<OdometerDigit>& fields) {
    fields.Add("zero", &OdometerDigit::zero);
    fields.Add("centerer", &OdometerDigit::centerer);
    fields.Add("overrideColors", &OdometerDigit::overrideColors);
    fields.Add("backgroundColor", &OdometerDigit::backgroundColor);
    fields.Add("fontColor", &OdometerDigit::fontColor);
    fields.Add("backBackgroundColor", &OdometerDigit::backBackgroundColor);
    fields.Add("dwCircleNum", &OdometerDigit::dwCircleNum);
}

void OdometerDigit::SetValue(int cell) {
    value = std::clamp(cell, 0, kCells - 1);
}

void OdometerDigit::SetNewValue(int digit) {
    newValue = std::clamp(digit, 0, kCells - 1);
    dwCurCircle = 0;
    _bFinish = false;
}

void OdometerDigit::SetSpringStrength(float strength) {
    if (centerer) {
        centerer->SetSpringStrength(strength);
    }
}

void OdometerDigit::OnCreate() {
    if (overrideColors) {
        Paint();
    }
    if (centerer && zero) {
        centerer->CenterOn(*zero);
    }
}

void OdometerDigit::OnFrame() {
    if (_bFinish) {
        return;
    }
    // Steps of four make a turn from cell 0 visit 4 and 8; the third step reaches 12 and closes
    // the turn. With dwCircleNum at 1, newValue is thus centred in the third frame.
    value += kCellsPerFrame;
    if (value < kCells) {
        CenterOn(value);
        return;
    }
    // Back to 0 even when the wheel settles: afterwards Value() gives 0 and NewValue() the target
    // digit.
    value = 0;
    if (++dwCurCircle >= dwCircleNum) {
        CenterOn(newValue);
        _bFinish = true;
    }
}

void OdometerDigit::Paint() {
    Tint<UISprite>(&Owner(), backBackgroundColor);
    for (const SceneObject& cell : centerer->Owner().Children()) {
        Tint<UISprite>(&cell, backgroundColor);
        Tint<UILabel>(cell.FindChild("Label"), fontColor);
    }
}

void OdometerDigit::CenterOn(int cell) {
    if (centerer && cell < centerer->Owner().ChildCount()) {
        centerer->CenterOn(centerer->Owner().Child(cell));
    }
}

} // namespace Vesk
