/*
 * Moves the highlight between controls by keyboard. OnKey turns a key into a click or, through
 * TargetOf and Towards, into another object: the one named for that direction, else the nearest
 * enabled stop lying that way. The stops share one list, which each joins on enabling and leaves
 * on disabling.
 */
#include "platform/widgets/controls/UIKeyNavigation.h"

#include "platform/input/Input.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIButtonColor.h"
#include "platform/widgets/controls/UISlider.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/textcontrols/UIInputField.h"

namespace Vesk {

VESK_COMPONENT(UIKeyNavigation, Component);

namespace {

// Holds raw pointers, so a stop must leave through OnDisable before it is destroyed.
std::vector<UIKeyNavigation*> enabledStops;

// An object without a button needs only to be active.
bool CanSelect(const SceneObject& object) {
    const auto* button = object.Get<UIButtonColor>();
    return object.IsActiveInTree() && (!button || button->IsInteractable());
}

} // namespace

void UIKeyNavigation::Describe(Fields<UIKeyNavigation>& fields) {
    fields.Add("up", &UIKeyNavigation::_up);
    fields.Add("down", &UIKeyNavigation::_down);
    fields.Add("left", &UIKeyNavigation::_left);
    fields.Add("right", &UIKeyNavigation::_right);
    fields.Add("automatic", &UIKeyNavigation::_automatic);
    fields.Add("startsSelected", &UIKeyNavigation::_startsSelected);
}

void UIKeyNavigation::OnEnable() {
    enabledStops.push_back(this);
}

void UIKeyNavigation::OnDisable() {
    std::erase(enabledStops, this);
}

void UIKeyNavigation::OnStart() {
    if (_startsSelected) {
        UICamera::Highlight(Owner());
    }
}

void UIKeyNavigation::OnKey(Key key) {
    // A text field keeps all keys but Tab for itself, and a slider those along its length.
    const auto* slider = Owner().Get<UISlider>();
    if (!IsEnabled() || (key != Key::Tab && Owner().Get<UIInputField>()) ||
        (slider && slider->IsMovedBy(key))) {
        return;
    }
    if (key == Key::Return) {
        UICamera::SendClick(Owner());
    } else if (SceneObject* target = TargetOf(key)) {
        UICamera::Highlight(*target);
    }
}

SceneObject* UIKeyNavigation::TargetOf(Key key) const {
    switch (key) {
    case Key::Up:
        return Towards(_up, {0, 1});
    case Key::Down:
        return Towards(_down, {0, -1});
    case Key::Left:
        return Towards(_left, {-1, 0});
    case Key::Right:
        return Towards(_right, {1, 0});
    case Key::Tab: {
        const bool back = Input::IsShiftHeld();
        SceneObject* inLine = TargetOf(back ? Key::Left : Key::Right);
        // Tab tries the row first, then the column: right, then down, or with Shift left, then up.
        return inLine ? inLine : TargetOf(back ? Key::Up : Key::Down);
    }
    default:
        return nullptr;
    }
}

SceneObject* UIKeyNavigation::Towards(const Ref<SceneObject>& named, Vector2 direction) const {
    // A named object that cannot be selected now falls through to the search.
    if (named && CanSelect(*named)) {
        return named.Get();
    }
    if (!_automatic) {
        return nullptr;
    }
    constexpr float kWidestAngle = 45;
    SceneObject* nearest = nullptr;
    float nearestDistance = Math::kInfinity;
    for (const UIKeyNavigation* stop : enabledStops) {
        // Offsets are in this control's own space, so directions turn and distances scale with it.
        // For right, (3, 2) at about 34 degrees passes, while (2, 3) at about 56 does not.
        const Vector2 offset(Owner().PointToLocal(stop->Owner().Position()));
        const float distance = Math::Length(offset);
        // Strictly less, so of two equally distant stops the one enabled first wins.
        if (stop != this && distance < nearestDistance &&
            Math::Angle(offset, direction) <= kWidestAngle && CanSelect(stop->Owner())) {
            nearest = &stop->Owner();
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Vesk
