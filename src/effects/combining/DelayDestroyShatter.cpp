/*
 * Adds up frame time and destroys the object, this component included, in the frame where the sum
 * reaches lifeTime.
 */
#include "effects/combining/DelayDestroyShatter.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(DelayDestroyShatter, Component);

void DelayDestroyShatter::Describe(Fields<DelayDestroyShatter>& fields) {
    fields.Add("lifeTime", &DelayDestroyShatter::lifeTime);
}

void DelayDestroyShatter::OnFrame() {
    fl_Interval += Clock::Delta();
    if (fl_Interval >= lifeTime) {
        Owner().DestroyNow();
    }
}

} // namespace Vesk
