/*
 * Shows the state of a toggle by fading one sprite in and the other out, and by running a clip
 * forwards or backwards. The base class supplies the value and the group handling; Show deals with
 * the sprites and AfterChange with the clip, and instantTween makes both jump to the end.
 */
#include "ui/toolkit/controls/UIToggleEx.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/tweens/ValueTweens.h"

namespace Vesk {

namespace {

constexpr float kFadeSeconds = 0.15f;

} // namespace

VESK_COMPONENT(UIToggleEx, GroupedToggle);

GroupedToggle::Family UIToggleEx::_family;

void UIToggleEx::Describe(Fields<UIToggleEx>& fields) {
    fields.Add("activeAnimation", &UIToggleEx::activeAnimation);
    fields.Add("inactiveSprite", &UIToggleEx::inactiveSprite);
    fields.Add("instantTween", &UIToggleEx::instantTween);
    fields.Add("optionCanBeNone", &UIToggleEx::optionCanBeNone);
}

UIToggleEx* UIToggleEx::GetActiveToggle(int group) {
    return static_cast<UIToggleEx*>(_family.GetActiveToggle(group));
}

void UIToggleEx::OnStart() {
    // Holds for the base class's start alone, so the opening state appears without a fade and the
    // configured setting then returns.
    const ScopedValue atOnce(instantTween, true);
    GroupedToggle::OnStart();
}

void UIToggleEx::SetValue(bool value) {
    // Before the start a value is just noted as the opening state.
    if (!mStarted) {
        startsActive = value;
    } else if (optionCanBeNone) {
        Set(value);
    } else {
        GroupedToggle::SetValue(value);
    }
}

void UIToggleEx::Show(bool state) {
    Fade(activeSprite.Get(), state);
    Fade(inactiveSprite.Get(), !state);
}

void UIToggleEx::Fade(UIWidget* sprite, bool shown) const {
    if (!sprite) {
        return;
    }
    const float alpha = shown ? 1 : 0;
    if (instantTween || !mStarted) {
        sprite->SetAlpha(alpha);
    } else {
        AlphaTween::Begin(sprite->Owner(), kFadeSeconds, alpha);
    }
}

void UIToggleEx::AfterChange(bool state) {
    if (ClipPlayer* animation = activeAnimation.Get()) {
        // Taking the absolute value first makes the direction depend on the state alone: a speed
        // of -2 becomes 2 for on and stays -2 for off.
        animation->SetSpeed(std::abs(animation->Speed()) * (state ? 1 : -1));
        animation->Play();
        if (instantTween) {
            animation->Finish();
        }
    }
}

} // namespace Vesk
