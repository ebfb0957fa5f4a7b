/*
 * Tweens a set of targets between a resting, a hover and a pressed colour as pointer events
 * arrive. Init runs its body once, at the start or at an earlier use of the colour, and takes the
 * resting colour from the component's own object before TweenTo can change it. OnHover and OnPress
 * choose a colour and TweenTo starts the tweens; OnDisable ends them at the resting colour.
 */
#include "ui/toolkit/controls/UIButtonColorExt.h"

#include "platform/base/Log.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/tweens/Tint.h"
#include "platform/widgets/tweens/ValueTweens.h"

namespace Vesk {

VESK_COMPONENT(UIButtonColorExt, Component);

void UIButtonColorExt::Describe(Fields<UIButtonColorExt>& fields) {
    fields.Add("tweenTargets", &UIButtonColorExt::tweenTargets);
    fields.Add("hover", &UIButtonColorExt::hover);
    fields.Add("pressed", &UIButtonColorExt::pressed);
    fields.Add("duration", &UIButtonColorExt::duration);
}

Color UIButtonColorExt::DefaultColor() {
    Init();
    return mColor;
}

void UIButtonColorExt::SetDefaultColor(const Color& color) {
    // Init has to come first, or its later run would overwrite the colour given here.
    Init();
    mColor = color;
}

void UIButtonColorExt::Init() {
    if (std::exchange(mStarted, true)) {
        return;
    }
    if (tweenTargets.empty()) {
        tweenTargets.emplace_back(&Owner());
    }
    if (const std::optional<Color> color = Tint::Of(Owner())) {
        mColor = *color;
    } else {
        Log::Warning("{} has nothing for UIButtonColor to color", Owner().Path());
        SetEnabled(false);
    }
}

void UIButtonColorExt::OnEnable() {
    // The flag keeps its value while the component is disabled, so a pointer that left in the
    // meantime is noticed here.
    if (mHighlighted) {
        OnHover(UICamera::IsHighlighted(Owner()));
    }
}

void UIButtonColorExt::OnDisable() {
    for (const Ref<SceneObject>& target : tweenTargets) {
        // Before Init has run, mColor is still the white it was declared with, so the targets are
        // left alone.
        if (auto* tween = mStarted && target ? target->Get<ColorTween>() : nullptr) {
            tween->SetCurrentValue(mColor);
            tween->SetEnabled(false);
        }
    }
}

void UIButtonColorExt::OnHover(bool isOver) {
    if (IsEnabled()) {
        TweenTo(isOver ? hover : DefaultColor());
        mHighlighted = isOver;
    }
}

void UIButtonColorExt::OnPress(bool isPressed) {
    if (IsEnabled()) {
        const Color released = UICamera::IsHighlighted(Owner()) ? hover : DefaultColor();
        TweenTo(isPressed ? pressed : released);
    }
}

void UIButtonColorExt::TweenTo(const Color& color) {
    Init();
    // The loop dereferences every target, so empty references are dropped first.
    std::erase(tweenTargets, Ref<SceneObject>());
    for (const Ref<SceneObject>& target : tweenTargets) {
        ColorTween::Begin(*target, duration, color);
    }
}

} // namespace Vesk
