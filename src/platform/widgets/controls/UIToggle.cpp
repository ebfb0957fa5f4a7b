/*
 * Keeps an on/off value, its check mark and the rule that a toggle going on switches off the
 * others of its group. SetValue applies the group's check, then Change stores the value, updates
 * the mark, switches off the others and raises onChange last. SwitchOffOthers calls Change
 * directly, past that check, and finds the others in a shared list of enabled toggles.
 */
#include "platform/widgets/controls/UIToggle.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/tweens/ValueTweens.h"

namespace Vesk {

VESK_COMPONENT(UIToggle, UIWidgetContainer);

namespace {

constexpr float kFadeSeconds = 0.15f;

std::vector<UIToggle*> enabledToggles;

} // namespace

void UIToggle::Describe(Fields<UIToggle>& fields) {
    fields.Add("group", &UIToggle::_group);
    fields.Add("startsActive", &UIToggle::_value);
    fields.Add("activeSprite", &UIToggle::_activeSprite);
    fields.Add("instantTween", &UIToggle::_instantTween);
    fields.Add("optionCanBeNone", &UIToggle::_optionCanBeNone);
    fields.Add("onChange", &UIToggle::onChange);
    fields.Method("SetValue", &UIToggle::SetValue);
}

UIWidget* UIToggle::ActiveSprite() const {
    return _activeSprite.Get();
}

void UIToggle::OnEnable() {
    enabledToggles.push_back(this);
}

void UIToggle::OnDisable() {
    std::erase(enabledToggles, this);
}

void UIToggle::OnStart() {
    _started = true;
    // The starting mark appears without a fade and raises nothing for this toggle, though others
    // that it switches off do raise onChange.
    ShowMark(false);
    if (_value) {
        SwitchOffOthers();
    }
}

void UIToggle::OnClick() {
    if (IsEnabled()) {
        SetValue(!_value);
    }
}

void UIToggle::SetValue(bool value) {
    if (value || _group == 0 || _optionCanBeNone || !_started) {
        Change(value);
    }
}

void UIToggle::SetStartsActive(bool active) {
    if (!_started) {
        _value = active;
    }
}

void UIToggle::Change(bool value) {
    if (value == _value) {
        return;
    }
    // Stored before any handler runs, so the others' handlers already see the new value.
    _value = value;
    ShowMark(_started && !_instantTween);
    if (value) {
        SwitchOffOthers();
    }
    if (_value == value) { // else one of the others' handlers has overruled this change
        Raise(onChange, value);
    }
}

void UIToggle::SwitchOffOthers() {
    if (_group == 0) {
        return;
    }
    const std::vector<Ref<UIToggle>> toggles(enabledToggles.begin(), enabledToggles.end());
    for (const Ref<UIToggle>& other : toggles) {
        // Handlers may disable or destroy toggles during the loop, hence the copied list and the
        // check of each reference. Reading _value each time stops the switching once a handler has
        // turned this toggle off.
        if (_value && other && other != this && other->_group == _group) {
            other->Change(false);
        }
    }
}

void UIToggle::ShowMark(bool fade) {
    if (!_activeSprite) {
        return;
    }
    const float alpha = _value ? 1 : 0;
    if (fade && _activeSprite->IsRunning()) {
        AlphaTween::Begin(_activeSprite->Owner(), kFadeSeconds, alpha);
        return;
    }
    // A fade that is still running would overwrite the alpha set below.
    if (auto* tween = _started ? _activeSprite->Owner().Get<AlphaTween>() : nullptr) {
        tween->SetEnabled(false);
    }
    _activeSprite->SetAlpha(alpha);
}

} // namespace Vesk
