/*
 * Tints the target by interaction state. Pointer events and enabling lead through Refresh to
 * Enter, which starts a blend from the current tint; OnFrame advances it and ShowBlend writes the
 * colour. The tint multiplies a remembered untinted colour rather than the shown one, so tints do
 * not pile up.
 */
#include "platform/widgets/controls/UIButtonColor.h"

#include "platform/base/Clock.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/tweens/Tint.h"

namespace Vesk {

VESK_COMPONENT(UIButtonColor, UIWidgetContainer);

void UIButtonColor::Describe(Fields<UIButtonColor>& fields) {
    fields.Add("tweenTarget", &UIButtonColor::_tweenTarget);
    fields.Add("hover", &UIButtonColor::_hover);
    fields.Add("pressed", &UIButtonColor::_pressed);
    fields.Add("disabled", &UIButtonColor::_disabled);
    fields.Add("duration", &UIButtonColor::_duration);
    fields.Method("SetInteractable", &UIButtonColor::SetInteractable);
}

bool UIButtonColor::IsInteractable() const {
    const auto* collider = Owner().Get<Collider>();
    return IsEnabled() && (!collider || collider->IsEnabled());
}

void UIButtonColor::SetInteractable(bool interactable) {
    auto* collider = Owner().Get<Collider>();
    if (collider) {
        collider->SetEnabled(interactable);
    }
    // Disabling goes through the collider alone if there is one, so the component itself stays
    // enabled and can blend to the disabled tint; enabling switches both on.
    if (interactable || !collider) {
        SetEnabled(interactable);
    }
    Refresh();
    // Without frames no blend would advance, so it jumps to its end.
    if (!IsRunning()) {
        ShowBlend(1);
    }
}

UIButtonColor::State UIButtonColor::CurrentState() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (!IsRunning()) {
        return State::Normal;
    }
    if (UICamera::IsPressed(Owner())) {
        const UIPointer* pointer = UICamera::CurrentPointer();
        // A press dragged off the button looks normal until the pointer returns.
        const bool draggedOff = pointer && pointer->isDragging && pointer->draggedOver != &Owner();
        return draggedOff ? State::Normal : State::Pressed;
    }
    return UICamera::IsHighlighted(Owner()) ? State::Hover : State::Normal;
}

void UIButtonColor::OnEnable() {
    Refresh();
    ShowBlend(1);
}

void UIButtonColor::OnDisable() {
    Enter(State::Normal);
    ShowBlend(1);
}

void UIButtonColor::OnFrame() {
    if (_progress < 1) {
        // At a duration of 0.1, a frame of 0.02 s adds 0.2. The sum may pass 1, where ShowBlend
        // takes the exact tint.
        ShowBlend(_duration > 0 ? _progress + Clock::UnscaledDelta() / _duration : 1);
    }
}

void UIButtonColor::Enter(State state) {
    if (state != _state) {
        _state = state;
        // Starting from the tint now shown avoids a jump when the state changes in mid-blend.
        _blendStart = _tint;
        _progress = 0;
        OnStateChanged();
    }
}

Color UIButtonColor::TintOf(State state) const {
    switch (state) {
    case State::Hover:
        return _hover;
    case State::Pressed:
        return _pressed;
    case State::Disabled:
        return _disabled;
    default:
        return Color::kWhite;
    }
}

void UIButtonColor::ShowBlend(float progress) {
    _progress = progress;
    const Color tint =
        progress < 1 ? Math::Lerp(_blendStart, TintOf(_state), progress) : TintOf(_state);
    const auto color = tint != _tint ? Tint::Of(Target()) : std::nullopt;
    if (!color) {
        return;
    }
    // A colour that someone else has written is the new untinted one. The alpha is never ours.
    if (color->WithAlpha(1) != _shown) {
        // An empty _shown differs from every colour, so the first write gets here too. Untinted
        // 0.5 under tint 0.8 shows 0.4; if other code then writes 1, the next tint change starts
        // from 1.
        _untinted = *color;
    }
    _tint = tint;
    _shown = (_untinted * tint).WithAlpha(1);
    Tint::Set(Target(), _shown->WithAlpha(color->a));
}

} // namespace Vesk
