/*
 * Measures game time from the latest enabling and then switches off or destroys the object.
 */
#include "ui/toolkit/controls/Lifetimes.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UILifetime, Component);
VESK_COMPONENT(UISelfDeactive, UILifetime);
VESK_COMPONENT(UISelfDestory, UILifetime);

void UILifetime::Describe(Fields<UILifetime>& fields) {
    fields.Add("LifeTime", &UILifetime::_LifeTime);
}

void UILifetime::OnEnable() {
    _BornTime = Clock::Time();
}

bool UILifetime::HasExpired() const {
    return _LifeTime <= Clock::Time() - _BornTime;
}

void UISelfDeactive::OnFrame() {
    if (HasExpired()) {
        Owner().SetActive(false);
    }
}

void UISelfDeactive::OnDisable() {
    Owner().SetActive(false);
}

void UISelfDestory::OnFrame() {
    // A life time of 0 means no time limit here, while UISelfDeactive with 0 ends in its first
    // frame, since 0 <= 0 already counts as expired.
    if (_LifeTime > 0 && HasExpired()) {
        Owner().Destroy();
    }
}

void UISelfDestory::OnDisable() {
    Owner().Destroy();
}

} // namespace Vesk
