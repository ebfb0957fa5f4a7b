/*
 * Repeats a script callback during a press. OnPress starts the clock, OnFrame calls the script
 * whenever the interval has run out and then shortens it, and OnDisable ends the press.
 */
#include "ui/widgets/basic/pointer/VUIRempress.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIRempress, VUIWidget);

void VUIRempress::Describe(Fields<VUIRempress>& fields) {
    fields.Add("max", &VUIRempress::max);
    fields.Add("min", &VUIRempress::min);
    fields.Add("pre", &VUIRempress::pre);
}

void VUIRempress::Bind(LuaBinding<VUIRempress>& bind) {
    bind.Callback("OnRemPress", &VUIRempress::_pfnOnRemPress);
}

void VUIRempress::OnPress(bool isPressed) {
    bPress = isPressed;
    // Each press starts over at max, so the first call comes that long after it and not at once.
    pressTime = max;
    startTime = Clock::Time();
}

void VUIRempress::OnFrame() {
    if (!bPress || !_pfnOnRemPress || Clock::Time() - startTime < pressTime) {
        return;
    }
    startTime = Clock::Time();
    _pfnOnRemPress.Call();
    if (min < pressTime) {
        // With max 0.5, min 0.1 and pre 0.15, the waits are 0.5, 0.35, 0.2 and from then on 0.1.
        pressTime = std::max(pressTime - pre, min);
    }
}

// It would miss a release that comes while it is hidden.
void VUIRempress::OnDisable() {
    VUIWidget::OnDisable();
    bPress = false;
}

} // namespace Vesk
