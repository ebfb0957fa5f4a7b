/*
 * Keeps at most one toggle on per group, using a list shared by the family. Clicks and callers
 * come in through SetValue, which may refuse; Set then switches the others off, shows the new
 * state, notifies and calls AfterChange. Before OnStart, Set merely stores and shows the starting
 * state.
 */
#include "ui/toolkit/controls/GroupedToggle.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"

#include <algorithm>

namespace Vesk {

VESK_COMPONENT(GroupedToggle, UIWidgetContainer);

void GroupedToggle::Describe(Fields<GroupedToggle>& fields) {
    fields.Add("group", &GroupedToggle::group);
    fields.Add("activeSprite", &GroupedToggle::activeSprite);
    fields.Add("startsActive", &GroupedToggle::startsActive);
    fields.Add("startsChecked", &GroupedToggle::startsChecked);
    fields.Add("onChange", &GroupedToggle::onChange);
    fields.Add("eventReceiver", &GroupedToggle::eventReceiver);
    fields.Add("functionName", &GroupedToggle::functionName);
    fields.Method("SetValue", &GroupedToggle::SetValue);
}

GroupedToggle* GroupedToggle::Family::GetActiveToggle(int group) const {
    const auto found = std::ranges::find_if(list, [group](const Ref<GroupedToggle>& toggle) {
        return toggle && toggle->group == group && toggle->Value();
    });
    return found != list.end() ? found->Get() : nullptr;
}

void GroupedToggle::OnEnable() {
    auto& list = GetFamily().list;
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.emplace_back(this);
    }
}

void GroupedToggle::Leave() {
    std::erase(GetFamily().list, this);
}

void GroupedToggle::OnStart() {
    startsActive |= std::exchange(startsChecked, false);
    // Set ignores a state that is already there, so the opposite is stored first to make the
    // starting state go through and be announced. mStarted has to be true by then, or Set would
    // only store it.
    mIsActive = !startsActive;
    mStarted = true;
    Set(startsActive);
}

void GroupedToggle::OnClick() {
    if (IsEnabled()) {
        SetValue(!Value());
    }
}

void GroupedToggle::SetValue(bool value) {
    if (value || group == 0 || !mStarted) {
        Set(value);
    }
}

void GroupedToggle::Set(bool state) {
    if (!mStarted) {
        startsActive = state;
        Show(state);
        return;
    }
    if (state == mIsActive) {
        return;
    }
    if (state && group != 0) {
        SwitchOffOthers();
    }
    mIsActive = state;
    Show(state);
    Notify();
    AfterChange(state);
}

// Calls Set because SetValue refuses to switch off a grouped toggle. Starting over is harmless:
// toggles already off return early.
void GroupedToggle::SwitchOffOthers() const {
    const auto& list = GetFamily().list;
    for (std::size_t next = 0; next < list.size();) {
        const std::size_t size = list.size();
        GroupedToggle* other = list[next].Get();
        if (other && other != this && other->group == group) {
            other->Set(false);
        }
        next = list.size() == size ? next + 1 : 0; // its handlers may have shown or hidden some
    }
}

void GroupedToggle::Notify() {
    Family& family = GetFamily();
    if (family.current) {
        // A change made by a handler during a notification is shown but not announced, which stops
        // handlers from triggering each other endlessly.
        return;
    }
    const ScopedValue notifying(family.current, this);
    if (onChange.HasLiveEntry()) {
        onChange.Raise(mIsActive);
    } else if (eventReceiver) {
        eventReceiver->Send(functionName, mIsActive);
    }
}

} // namespace Vesk
