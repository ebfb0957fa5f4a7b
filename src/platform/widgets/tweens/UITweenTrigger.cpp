/*
 * Translates pointer, selection and toggle events into Play, which collects the target's tweens of
 * one group and starts them. A play is then followed in two ways: finish events count down to
 * NotifyFinished, while OnFrame watches the collected tweens to decide whether to deactivate the
 * target. Both start afresh with each play.
 */
#include "platform/widgets/tweens/UITweenTrigger.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIToggle.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/tweens/UITween.h"

#include <algorithm>

namespace Vesk {

VESK_COMPONENT(UITweenTrigger, Component);

void UITweenTrigger::Describe(Fields<UITweenTrigger>& fields) {
    fields.Add("tweenTarget", &UITweenTrigger::_tweenTarget);
    fields.Add("tweenGroup", &UITweenTrigger::_tweenGroup);
    fields.Add("trigger", &UITweenTrigger::_trigger);
    fields.Add("playDirection", &UITweenTrigger::_playDirection);
    fields.Add("resetOnPlay", &UITweenTrigger::_resetOnPlay);
    fields.Add("resetIfDisabled", &UITweenTrigger::_resetIfDisabled);
    fields.Add("ifDisabledOnPlay", &UITweenTrigger::_ifDisabledOnPlay);
    fields.Add("disableWhenFinished", &UITweenTrigger::_disableWhenFinished);
    fields.Add("includeChildren", &UITweenTrigger::_includeChildren);
    fields.Add("onFinished", &UITweenTrigger::onFinished);
    fields.Method("Play", &UITweenTrigger::Play);
}

void UITweenTrigger::OnEnable() {
    // Skipped before OnStart has run, so that the first enabling does not play a hover change.
    if (_started) {
        OnHover(UICamera::IsHighlighted(Owner()));
    }
    // Takes up a press or hover that is already under way, so that dragging out can still undo it.
    if (const UIPointer* pointer = UICamera::CurrentPointer()) {
        if (_trigger == Trigger::Press || _trigger == Trigger::PressBegins) {
            _undoOnDragOut = pointer->pressed == &Owner();
        } else if (_trigger == Trigger::Hover || _trigger == Trigger::HoverBegins) {
            _undoOnDragOut = pointer->over == &Owner();
        }
    }
    if (auto* toggle = Owner().Get<UIToggle>()) {
        toggle->onChange.Add(*this, &UITweenTrigger::OnToggled);
    }
}

void UITweenTrigger::OnDisable() {
    if (auto* toggle = Owner().Get<UIToggle>()) {
        toggle->onChange.Remove(*this, &UITweenTrigger::OnToggled);
    }
}

void UITweenTrigger::OnHover(bool isOver) {
    PlayOnChange(isOver, Trigger::Hover, Trigger::HoverBegins, Trigger::HoverEnds);
}

void UITweenTrigger::OnPress(bool isPressed) {
    PlayOnChange(isPressed, Trigger::Press, Trigger::PressBegins, Trigger::PressEnds);
}

void UITweenTrigger::OnSelect(bool isSelected) {
    PlayOnChange(isSelected, Trigger::Select, Trigger::Selected, Trigger::Deselected);
}

void UITweenTrigger::OnToggled() {
    // Toggle events carry no argument, so the state is read from the toggle that is current during
    // the event.
    PlayOnChange(Require(UIToggle::Current()).Value(), Trigger::Toggle, Trigger::ToggleOn,
                 Trigger::ToggleOff);
}

void UITweenTrigger::OnDragOut(SceneObject&) {
    // The exchange clears the flag, so one press or hover is undone at most once.
    if (IsEnabled() && std::exchange(_undoOnDragOut, false)) {
        Play(false);
    }
}

void UITweenTrigger::PlayOn(Trigger trigger) {
    if (IsEnabled() && _trigger == trigger) {
        Play(true);
    }
}

// The state is also the direction. With Hover, entering calls Play(true) and leaving Play(false);
// HoverEnds matches only on leaving, and so calls Play(false) too.
void UITweenTrigger::PlayOnChange(bool state, Trigger both, Trigger begins, Trigger ends) {
    if (IsEnabled() && (_trigger == both || _trigger == (state ? begins : ends))) {
        // Set only when a two-way trigger other than Toggle begins; any other matching change
        // clears it.
        _undoOnDragOut = state && _trigger == both && both != Trigger::Toggle;
        Play(state);
    }
}

void UITweenTrigger::Play(bool forward) {
    _unfinished = 0;
    SceneObject& target = Target();
    if (!target.IsActiveInTree()) {
        if (_ifDisabledOnPlay == IfInactive::DoNothing) {
            return;
        }
        target.SetActive(true);
    }

    const auto found = _includeChildren ? target.GetAllInTree<UITween>() : target.GetAll<UITween>();
    _tweens.clear();
    for (UITween* tween : found) {
        if (tween->Group() == _tweenGroup) {
            // Equal values give forward: with Direction::Reverse, Play(false) runs the tweens
            // forward and Play(true) in reverse.
            PlayTween(*tween, forward == (_playDirection == Direction::Forward));
        }
    }
    // With no tween to wait for, the target is deactivated at once, whichever direction was asked
    // for.
    if (_tweens.empty() && _disableWhenFinished != Deactivate::Never) {
        target.SetActive(false);
    }
}

void UITweenTrigger::PlayTween(UITween& tween, bool forward) {
    _tweens.emplace_back(&tween);
    ++_unfinished;
    tween.onFinished.Add(*this, &UITweenTrigger::OnTweenFinished, EventList::Repeat::Once);
    // Toggling goes on from where the tween stands, so neither the direction passed in nor the
    // reset options apply.
    if (_playDirection == Direction::Toggle) {
        tween.Toggle();
        return;
    }
    // Has to be asked before Play, which enables the tween.
    if (_resetOnPlay || (_resetIfDisabled && !tween.IsEnabled())) {
        tween.Rewind(forward);
    }
    tween.Play(forward);
}

void UITweenTrigger::OnTweenFinished() {
    if (--_unfinished == 0) {
        NotifyFinished();
    }
}

void UITweenTrigger::OnFrame() {
    if (_disableWhenFinished == Deactivate::Never) {
        return;
    }
    // Empty references must go first, since the checks below dereference each one.
    std::erase(_tweens, Ref<UITween>());
    if (_tweens.empty() ||
        std::ranges::any_of(_tweens, [](const auto& tween) { return tween->IsEnabled(); })) {
        return;
    }
    const bool afterForward = _disableWhenFinished == Deactivate::AfterForward;
    // All must have ended in the chosen direction; a mixture, which toggling can produce, leaves
    // the target active.
    const bool endedThatWay = std::ranges::all_of(
        _tweens, [&](const auto& tween) { return tween->IsForward() == afterForward; });
    // Cleared either way, so that each play is judged once.
    _tweens.clear();
    if (endedThatWay) {
        Target().SetActive(false);
    }
}

} // namespace Vesk
