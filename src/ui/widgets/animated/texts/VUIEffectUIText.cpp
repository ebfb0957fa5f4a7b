/*
 * Shows short animated texts on a widget: wish texts at once, anima texts one at a time from a
 * queue, and a power number with its change. Wish and anima labels are cloned from templates and
 * destroyed when their animation ends. The power methods share one item, which is made once and
 * reused. Both UIEaseChangePower methods store the change first, and ChangeNumEndCallBack shows it
 * with its sign once the number has settled.
 */
#include "ui/widgets/animated/texts/VUIEffectUIText.h"

#include "host/binding/LuaBinding.h"
#include "hud/numbers/EffectUINum.h"
#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/widgets/core/UIAnchor.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/tweens/ValueTweens.h"
#include "ui/framework/VUIManager.h"
#include "ui/widgets/notices/numbers/Odometer.h"
#include "ui/widgets/notices/numbers/VUIPowerNumLabel.h"

namespace Vesk {
namespace {

constexpr std::string_view kPowerItemPath = "UIMainHead/item_power_new";
constexpr std::string_view kChangeLabel = "lbl_add";
constexpr std::string_view kPowerLabel = "lbl_power";

constexpr int kWishDepth = 5;
constexpr int kAnimaDepth = 100;
constexpr float kAnimaInterval = 0.25f;
constexpr std::size_t kMaxWaitingAnimas = 31;

constexpr float kDigitWidth = 22;
constexpr float kChangeGap = 32;
constexpr Vector3 kChangeRise{0, 28, 0};

void PlayAndDestroy(UILabel& label, std::string_view text, enumUITextEaseType kind) {
    label.SetText(text);
    auto& animation = label.Owner().GetOrAdd<EffectUINum>();
    animation.DoUITextEffect(label.Owner(), kind);
    animation.pfnEnd = [](UILabel* finished) { Require(finished).Owner().Destroy(); };
}

// Beside the power as it now reads, and rising to there.
void PlaceChange(SceneObject& label) {
    if (auto* anchor = label.Get<UIAnchor>()) {
        // The anchor places the label once and is then disabled, so that it does not pull the
        // label back while the tween moves it.
        anchor->Place();
        anchor->SetRunOnlyOnce(false);
        anchor->SetEnabled(false);
    }
    if (auto* rise = label.Get<PositionTween>()) {
        // Reads the position the anchor has just set, so the anchor block must come first. A label
        // at y 0 rises from -28 to 0.
        rise->SetFrom(label.LocalPosition() - kChangeRise);
        rise->SetTo(label.LocalPosition());
    }
}

} // namespace

VESK_LUA_COMPONENT(VUIEffectUIText, VUIWidget);

void VUIEffectUIText::Bind(LuaBinding<VUIEffectUIText>& bind) {
    using Self = VUIEffectUIText;
    bind.DropInheritedMethod("DoClick");
    bind.Method("UIEaseWishValue", &Self::UIEaseWishValue);
    bind.Method("ClearWishValue", [](Self& self) { self.RemoveChild("uilabel"); });
    bind.Method("ShowPowerItem", &Self::ShowPowerItem);
    bind.Method("SetPowerNum", &Self::SetPowerNum);
    bind.Method("UIEaseChangePower", &Self::UIEaseChangePower);
    bind.Method("UIEaseChangePower2", &Self::UIEaseChangePower2);
    bind.Method("UIEaseAnimaValue", &Self::UIEaseAnimaValue);
}

void VUIEffectUIText::OnCreate() {
    VUIWidget::OnCreate();
    if (!_powerItem) {
        _powerItem = AddChild("prefab", "Base/item_power_new");
        if (_powerItem) {
            _powerItem->Owner().SetActive(false);
        }
    }
}

// Wish and anima texts.

UILabel* VUIEffectUIText::AddText(std::string_view path, std::string_view name, int depth) {
    const auto source = VUIManager::LoadResource<Template>(path);
    // Checked before cloning, so a failed load or a template without a label on its root adds
    // nothing to the widget.
    if (!IsAlive() || !source || source->Root().Get<UILabel>() == nullptr) {
        return nullptr;
    }
    SceneObject& object = UITools::AddChild(&Owner(), source->Root());
    object.SetName(name);
    object.SetActive(true);
    UILabel& label = Require(object.Get<UILabel>());
    label.SetText({});
    // Counts from the widget's own depth: 5 on a widget at depth 20 gives 25. The sum is taken in
    // double, where it cannot overflow as an int would.
    label.SetDepth(Math::ToInt(static_cast<double>(depth) + (_widget ? _widget->Depth() : 0)));
    return &label;
}

void VUIEffectUIText::UIEaseWishValue(std::optional<std::string_view> text) {
    if (UILabel* label = AddText("Base/lbl_wishvalue", "wishLabel", kWishDepth)) {
        PlayAndDestroy(*label, text.value_or(""), enumUITextEaseType::WishType);
    }
}

void VUIEffectUIText::UIEaseAnimaValue(int amount) {
    // Amounts that arrive while 31 labels are waiting are dropped, not delayed.
    if (amount <= 0 || _animalableList.size() >= kMaxWaitingAnimas) {
        return;
    }
    if (UILabel* label = AddText("Base/lbl_anima", "lblanima", kAnimaDepth)) {
        label->SetOverflow(UILabel::Overflow::ResizeFreely);
        label->SetAlignment(TextAlignment::Center);
        label->SetFontStyle(FontStyle::Normal);
        label->SetEffectStyle(UILabel::Effect::None);
        // The label exists from now on but stays empty until OnFrame reaches it and writes this
        // amount.
        _animalableList.push_back({label, static_cast<float>(amount)});
    }
}

void VUIEffectUIText::OnFrame() {
    // An empty queue holds the time at zero, so the first text also waits the full 0.25 seconds
    // before it plays.
    _fQurthurtTime = _animalableList.empty() ? 0 : _fQurthurtTime + Clock::Delta();
    if (_fQurthurtTime < kAnimaInterval) {
        return;
    }
    _fQurthurtTime = 0;
    // The queue cannot be empty here, because an empty one sets the time to 0 and returns above.
    const AnimaObj next = _animalableList.front();
    _animalableList.erase(_animalableList.begin());
    // The label may have been destroyed while it waited. Its turn then passes without a text.
    if (next.lbl) {
        PlayAndDestroy(*next.lbl, "A+" + Text::FormatFloat(next.value), enumUITextEaseType::Anima);
    }
}

// The power item.

SceneObject& VUIEffectUIText::PowerPart(std::string_view name) const {
    // Needs _powerItem to be set. A missing child throws, so callers can use the returned part
    // without a check.
    SceneObject* part = _powerItem->Owner().FindChild(name);
    if (part == nullptr) {
        throw Error("{} has no child {}", _powerItem->Owner().Path(), name);
    }
    return *part;
}

bool VUIEffectUIText::OpenPowerItem(std::string_view path) {
    // An item that exists is reused whatever the path, so the path matters only if OnCreate could
    // not make one or it has since gone.
    if (!_powerItem) {
        _powerItem = AddChild("prefab", path);
    }
    if (!_powerItem) {
        return false;
    }
    _powerItem->Owner().SetActive(true);
    // Hides the change left from an earlier call until ChangeNumEndCallBack shows the new one.
    PowerPart(kChangeLabel).SetActive(false);
    return true;
}

void VUIEffectUIText::ShowPowerItem(float power) {
    if (OpenPowerItem(kPowerItemPath)) {
        PowerPart(kPowerLabel).SetActive(true);
        SetPowerNum(power);
    }
}

void VUIEffectUIText::SetPowerNum(float power) {
    if (_powerItem) {
        Require(PowerPart(kPowerLabel).Get<UILabel>()).SetText(Text::FormatFloat(power));
    }
}

void VUIEffectUIText::UIEaseChangePower(float base, double change) {
    // Kept in a member because the callback reads it only when the counter has ended. A newer call
    // before then replaces the value that will be shown.
    dwAddNum = Math::ToInt64(change);
    const bool isNew = !_powerItem;
    // A change of zero returns before the item is opened, so a hidden item stays hidden.
    if (dwAddNum == 0 || !OpenPowerItem("item_power")) {
        return;
    }
    // Only an item that is made here is searched for a counter.
    if (const SceneObject* counter =
            isNew ? _powerItem->Owner().FindChild("circle_num") : nullptr) {
        odometer = counter->Get<Odometer>();
    }
    if (!odometer) {
        return;
    }
    const float target = base + static_cast<float>(change);
    // Set before the value, so that the callback is in place even if the counter ends at once.
    odometer->pfnEnd = WhenSettled();
    odometer->SetValue(Math::ToInt64(target));
    const auto digits = static_cast<float>(Text::FormatFloat(target).size());
    // Each character of the formatted number counts as 22 wide, so a number of five characters
    // puts the change at 5 * 22 + 32 = 142.
    PowerPart(kChangeLabel).SetLocalPosition({digits * kDigitWidth + kChangeGap, 0, 0});
}

void VUIEffectUIText::UIEaseChangePower2(double oldPower, double newPower,
                                         std::optional<double> change) {
    // Without a given change, the whole parts are subtracted: 99.5 to 101.2 gives 101 - 99 = 2,
    // where the plain difference would be 1.7.
    dwAddNum = Math::ToInt64(change.value_or(std::trunc(newPower) - std::trunc(oldPower)));
    if (!OpenPowerItem(kPowerItemPath)) {
        return;
    }
    const SceneObject& item = _powerItem->Owner();
    if (auto* animation = item.Get<EffectUINum>()) {
        // The item may still carry the animation that ChangeNumEndCallBack started for an earlier
        // change.
        animation->ResetPercent();
    }
    const std::int64_t power = Math::ToInt64(newPower);
    const SceneObject* glow = item.FindChild("lbl_powerLight");
    // This part is optional, unlike those fetched through PowerPart. It takes the new number at
    // once but starts out fully transparent.
    if (auto* label = glow != nullptr ? glow->Get<UILabel>() : nullptr) {
        label->SetText(std::to_string(power));
        label->SetAlpha(0);
    }
    auto& shown = Require(PowerPart(kPowerLabel).Get<VUIPowerNumLabel>());
    // Only a gain goes through the label's own SetPowerNum and waits for its callback. Otherwise
    // the number is written directly and the change is shown at once, as there is nothing to wait
    // for.
    if (dwAddNum > 0) {
        shown.pfnComValueTo = WhenSettled();
        shown.SetPowerNum(power);
    } else {
        shown.SetText(std::to_string(power));
        ChangeNumEndCallBack();
    }
}

std::function<void()> VUIEffectUIText::WhenSettled() {
    // Holds a Ref instead of a bare pointer, because the widget may be gone by the time the number
    // settles.
    return [self = Ref<VUIEffectUIText>(this)] {
        if (self) {
            self->ChangeNumEndCallBack();
        }
    };
}

void VUIEffectUIText::ChangeNumEndCallBack() {
    SceneObject& change = PowerPart(kChangeLabel);
    change.SetActive(true);
    auto* label = change.Get<UILabel>();
    if (label == nullptr) {
        return;
    }
    // The sign is added by hand because the absolute value drops it: a change of -250 becomes a
    // minus followed by the text for 250.
    label->SetText((dwAddNum > 0 ? "+" : "-") +
                   Text::FormatFloat(std::abs(static_cast<float>(dwAddNum))));
    // Runs after the power text has been set, since the anchor's placement can depend on it.
    PlaceChange(change);
    SceneObject& item = _powerItem->Owner();
    // Animates the whole item rather than just the change label, and reuses the component from an
    // earlier change.
    item.GetOrAdd<EffectUINum>().DoUITextEffect(item, enumUITextEaseType::Power);
}

} // namespace Vesk
