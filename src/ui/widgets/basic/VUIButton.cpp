/*
 * Lets scripts drive a button and the controls beside it, and can hold the button in a state for a
 * limited time. SetEnable notes the time, the caption and the state to return to; OnFrame then
 * counts down in the caption and at the end puts caption and state back. While _showsCountdown is
 * set, the label holds the countdown and _orgString the real caption.
 */
#include "ui/widgets/basic/VUIButton.h"

#include "host/binding/LuaBinding.h"
#include "platform/assets/services/Browser.h"
#include "platform/base/Clock.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/controls/UIToggle.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/tweens/UITween.h"
#include "ui/toolkit/tweens/MUIPlayTween.h"
#include "ui/widgets/basic/IfPresent.h"

namespace Vesk {
namespace {

// Gives nil, not false, when the object has no MUIPlayTween, even if SetPlayState could use a
// UITweenTrigger there.
std::optional<bool> ReadPlayState(VUIButton& button) {
    const auto* accordion = button.Owner().Get<MUIPlayTween>();
    return accordion != nullptr ? std::optional(accordion->playState) : std::nullopt;
}

} // namespace

VESK_LUA_COMPONENT(VUIButton, VUISprite);

void VUIButton::Describe(Fields<VUIButton>& fields) {
    fields.Method("SetTogChange", &VUIButton::SetTogChange);
    fields.Method("DoClick", &VUIButton::DoClick);
    fields.Method("OpenWeb", &VUIButton::OpenWeb);
}

void VUIButton::Bind(LuaBinding<VUIButton>& bind) {
    // Without a delay the new state is lasting, as OnFrame ignores a delay of 0.
    bind.Method("SetEnable", [](VUIButton& self, bool state, std::optional<float> delay) {
        self.SetEnable(state, delay.value_or(0), true);
    });
    bind.Method("OpenBrowser", &VUIButton::OpenWeb);
    bind.Method("SetStateName", &VUIButton::Lua_SetStateName);
    bind.Property("text", &VUIButton::GetText, &VUIButton::SetText);
    bind.Through(&VUIButton::_mybutton).Read("isEnabled", &UIButton::IsInteractable);
    // Goes through SetEnable so that the caption's colour follows; the delay of 0 also ends a
    // running countdown.
    bind.Write("isEnabled", [](VUIButton& self, bool state) { self.SetEnable(state, 0, true); });
    // Reads the delay as it was set, not the time left; it drops to 0 when the time is up.
    bind.Property("delay", &VUIButton::_delay, &VUIButton::Lua_SetDelay);
    bind.Property("playtween", ReadPlayState, &VUIButton::SetPlayState);
    bind.Write("enableUITween", &VUIButton::EnableUItween);
    BindPartKeys(bind);
}

void VUIButton::BindPartKeys(LuaBinding<VUIButton>& bind) {
    PartProperty<&VUIButton::_toggle, &UIToggle::Value, &UIToggle::SetValue>(bind, "checkValue");
    PartProperty<&VUIButton::_mybutton, &UIButton::NormalSprite, &UIButton::SetNormalSprite>(
        bind, "normalimg");
    PartProperty<&VUIButton::_mybutton, &UIButton::HoverSprite, &UIButton::SetHoverSprite>(
        bind, "hoverSprite");
    // Reading is silent without a scroll bar, while writing logs a warning.
    bind.Read("scrobarvalues", IfPresent<&VUIButton::_scrobar, &UIScrollBar::Value>());
    bind.Write("scrobarvalues", &VUIButton::SetScroBarValue);
}

void VUIButton::SetEnable(bool state, float delay, bool isDelay) {
    if (!_mybutton) {
        Log::Warning("The VUIButton have not found SetEnable foundation...");
        return;
    }
    StartClock();
    _delay = delay;
    _isDelay = isDelay;
    // Only a call that starts no new countdown needs this; otherwise OnFrame soon writes the new
    // seconds over the old ones.
    if (_showsCountdown && !(delay > 0 && isDelay)) {
        RestoreCaption();
    }
    // A repeated call keeps the state that the first one saved.
    if (state != _mybutton->IsInteractable()) {
        // Disabling an enabled button for 5 seconds saves true. Disabling it again during that
        // time finds no change of state and keeps true, so the button still ends up enabled.
        _orgState = !state;
    }
    if (_label) {
        _label->SetColor(state ? lblC : Color::kWhite);
    }
    _mybutton->SetInteractable(state);
}

std::optional<std::string_view> VUIButton::GetText() const {
    return RequireLabel() ? std::optional<std::string_view>(_label->Text()) : std::nullopt;
}

void VUIButton::SetText(std::string_view text) {
    if (RequireLabel()) {
        _label->SetText(text);
        _showsCountdown = false;
    }
}

void VUIButton::SetScroBarValue(float value) {
    if (_scrobar) {
        _scrobar->SetValue(value);
    } else {
        Log::Warning("the button object not have _scrobar.");
    }
}

void VUIButton::SetPlayState(bool state) {
    // The MUIPlayTween takes precedence; the trigger is played only when there is none.
    if (auto* accordion = Owner().Get<MUIPlayTween>()) {
        accordion->Play(state);
    } else if (auto* trigger = Owner().Get<UITweenTrigger>()) {
        trigger->Play(state);
    }
}

void VUIButton::EnableUItween(bool isEnable) {
    for (UITween* tween : Owner().GetAll<UITween>()) {
        tween->SetEnabled(isEnable);
    }
}

void VUIButton::SetTogChange() {
    if (_toggle) {
        _toggle->SetValue(!_toggle->Value());
    }
}

void VUIButton::DoClick() {
    UICamera::SendClick(Owner());
}

void VUIButton::OpenWeb(const std::string& url) {
    Browser::Open(url);
}

void VUIButton::FindParts() {
    VUISprite::FindParts();
    _toggle = Owner().Get<UIToggle>();
    _mybutton = Owner().Get<UIButton>();
    _scrobar = Owner().Get<UIScrollBar>();
    // Only once, or the white of a disabled button could pass for the caption's own colour.
    if (const SceneObject* child = _label ? nullptr : Owner().FindChild("Label")) {
        _label = child->Get<UILabel>();
        // A child without a UILabel leaves the colour as it was.
        lblC = _label ? _label->GetColor() : lblC;
    }
}

void VUIButton::OnFrame() {
    // Written as a negation so that a NaN delay counts as no delay too.
    if (!(_delay > 0) || !_mybutton) {
        return;
    }
    // SetEnable and Lua_SetDelay make sure that the clock has started before they store a delay.
    // With a start at 100 and a delay of 5, 2.5 seconds remain at 102.5, and the state ends at
    // 105.
    const float remaining = _delay - (Clock::Time() - *_start);
    if (remaining <= 0) {
        EndTimedState();
    } else if (_label && _isDelay) {
        _label->SetText(fmt::format("{0} s", Math::ToInt(remaining)));
        _showsCountdown = true;
    }
}

void VUIButton::Lua_SetStateName(std::string_view normal, std::string_view hover,
                                 std::string_view pressed) {
    if (_sprite) {
        SetSprite(normal);
    }
    if (_mybutton) {
        _mybutton->SetNormalSprite(normal);
        _mybutton->SetHoverSprite(hover);
        _mybutton->SetPressedSprite(pressed);
    }
}

// It counts from the last SetEnable, or from now when there has been none.
void VUIButton::Lua_SetDelay(float seconds) {
    // After a SetEnable at time 10, a delay of 5 set at time 12 runs out at 15, not 17.
    if (!_start) {
        StartClock();
    }
    _delay = seconds;
    // A delay of 0 or less stops the countdown but leaves the button enabled or disabled as it is.
    if (_showsCountdown && !(seconds > 0)) {
        RestoreCaption();
    }
}

bool VUIButton::RequireLabel() const {
    if (!_label) {
        Log::Warning("the button object not have label.");
    }
    return static_cast<bool>(_label);
}

void VUIButton::StartClock() {
    _start = Clock::Time();
    // While the countdown shows, the label's text is not the real caption; saving it would bring
    // back the seconds at the end.
    if (_label && !_showsCountdown) {
        _orgString = _label->Text();
    }
}

void VUIButton::EndTimedState() {
    // Makes OnFrame return early from now on, so the timed state ends just once.
    _delay = 0;
    RestoreCaption();
    if (_label) {
        _label->SetColor(lblC);
    }
    // Set directly, since SetEnable would start the clock anew. OnFrame has already checked that
    // the button exists.
    _mybutton->SetInteractable(_orgState);
}

void VUIButton::RestoreCaption() {
    _showsCountdown = false;
    if (_label) {
        _label->SetText(_orgString);
    }
}

} // namespace Vesk
