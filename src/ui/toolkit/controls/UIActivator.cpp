/*
 * Works out one boolean from the watched objects every frame and sets it as the active state of
 * the targets. Evaluate asks IsMet, which puts the objects to Counts. Counts evaluates another
 * activator before reading it, so a chain without a circle settles within one frame in any update
 * order.
 */
#include "ui/toolkit/controls/UIActivator.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

#include <algorithm>

namespace Vesk {

VESK_COMPONENT(UIActivator, Component);

void UIActivator::Describe(Fields<UIActivator>& fields) {
    fields.Add("anyOf", &UIActivator::anyOf);
    fields.Add("objects", &UIActivator::objects);
    fields.Add("whenHidden", &UIActivator::whenHidden);
    fields.Add("targets", &UIActivator::targets);
}

void UIActivator::Evaluate() {
    // The frame is stored before the work starts, so a call that comes back round a circle returns
    // here and its caller reads the previous state.
    if (std::exchange(mUpdateFrame, Clock::Frame()) == Clock::Frame()) {
        return;
    }
    mLastState = IsMet();
    for (const Ref<SceneObject>& target : targets) {
        if (target) {
            target->SetActive(mLastState);
        }
    }
}

bool UIActivator::IsMet() const {
    if (!objects) {
        return Owner().IsActive();
    }
    if (anyOf) {
        return std::ranges::any_of(*objects, [&](const auto& one) { return one && Counts(*one); });
    }
    // Empty references are passed over here but never satisfy anyOf. An empty list is therefore
    // met in this mode and unmet in the other.
    return std::ranges::all_of(*objects, [&](const auto& one) { return !one || Counts(*one); });
}

bool UIActivator::Counts(const SceneObject& object) const {
    if (auto* activator = object.Get<UIActivator>()) {
        activator->Evaluate();
        return activator->State() != whenHidden;
    }
    return object.IsActive() != whenHidden;
}

} // namespace Vesk
