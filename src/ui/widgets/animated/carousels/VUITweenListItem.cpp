/*
 * Animates one item's size, position and drawing depth, and records running tweens in _busy, which
 * all items share. UpScale, LowerScale and TweenMove start tweens through HoldUntilFinished;
 * GiveBack or OnDisable clears the record again. VUITweenList::Step asks IsAnyBusy first, so a
 * record that stayed behind would block every list.
 */
#include "ui/widgets/animated/carousels/VUITweenListItem.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/tweens/ValueTweens.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr double kRaisedDepth = 20;

} // namespace

VESK_LUA_COMPONENT(VUITweenListItem, VUIWidget);

void VUITweenListItem::Describe(Fields<VUITweenListItem>& fields) {
    fields.Add("scaleV", &VUITweenListItem::scaleV);
    fields.Add("t", &VUITweenListItem::t);
}

bool VUITweenListItem::IsAnyBusy() {
    return std::ranges::any_of(_busy, [](const auto& item) { return static_cast<bool>(item); });
}

void VUITweenListItem::UpScale(bool tweened) {
    // Raised before the growth starts, so the item is in front for the whole tween.
    SetOnTop(true);
    if (tweened) {
        HoldUntilFinished<Growing>(ScaleTween::Begin(ScaleTarget(), t, Math::kOne));
    } else {
        ScaleTarget().SetLocalScale(Math::kOne);
    }
}

void VUITweenListItem::LowerScale() {
    SetOnTop(false);
    HoldUntilFinished<Shrinking>(ScaleTween::Begin(ScaleTarget(), t, scaleV));
}

void VUITweenListItem::TweenMove(const Vector3& target) {
    HoldUntilFinished<Sliding>(PositionTween::Begin(Owner(), t, target));
}

void VUITweenListItem::InitScale() {
    SetOnTop(false);
    ScaleTarget().SetLocalScale(scaleV);
}

void VUITweenListItem::FindParts() {
    VUIWidget::FindParts();
    scaleTrans = Owner().FindChild("Scale");
}

void VUITweenListItem::OnCreate() {
    // Has to come first: the test below depends on whether a child "Scale" was found.
    FindParts();
    // A list that was laid out while hidden has its centre already.
    if (!isTop || scaleTrans) {
        // Without that child the owner itself is what UpScale enlarges, so writing here would
        // shrink an item that is already the centre.
        Owner().SetLocalScale(scaleV);
    }
}

void VUITweenListItem::OnDisable() {
    // A disabled item's tweens no longer reach onFinished, so its entries are cleared here for all
    // activities.
    std::ranges::replace_if(
        _busy, [this](const auto& item) { return item == this; }, nullptr);
    VUIWidget::OnDisable();
}

// A hidden tween does not run, and must not hold up the other lists.
template <VUITweenListItem::Activity activity>
void VUITweenListItem::HoldUntilFinished(UITween& tween) {
    if (tween.IsRunning()) {
        _busy[activity] = this;
        tween.onFinished.Add(*this, &VUITweenListItem::GiveBack<activity>, EventList::Repeat::Once);
    }
}

template <VUITweenListItem::Activity activity>
void VUITweenListItem::GiveBack() {
    // Clears the entry whichever item it names, since there is one entry per activity and not one
    // per item.
    _busy[activity] = nullptr;
}

SceneObject& VUITweenListItem::ScaleTarget() const {
    return scaleTrans ? *scaleTrans : Owner();
}

void VUITweenListItem::SetOnTop(bool onTop) {
    // Depths change by a relative amount, so a repeated call must not shift them again. A widget
    // at depth 5 goes to 25 when raised and back to 5 when lowered; a second InitScale leaves it
    // at 5.
    if (std::exchange(isTop, onTop) == onTop) {
        return;
    }
    for (UIWidget* widget : Owner().GetAllInTree<UIWidget>(Search::IncludeInactive)) {
        widget->SetDepth(Math::ToInt(widget->Depth() + (onTop ? kRaisedDepth : -kRaisedDepth)));
    }
}

} // namespace Vesk
