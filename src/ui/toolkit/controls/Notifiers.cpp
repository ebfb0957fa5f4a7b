/*
 * Raises event lists from the frame loop, either after a counted wait or in each frame while a
 * flag is set.
 */
#include "ui/toolkit/controls/Notifiers.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UIDelayNotify, Component);
VESK_COMPONENT(DelegetOnHodePress, Component);

void UIDelayNotify::Describe(Fields<UIDelayNotify>& fields) {
    fields.Add("waitFrames", &UIDelayNotify::waitFrames);
    fields.Add("onFinished", &UIDelayNotify::onFinished);
    fields.Method("BeginInvoke", &UIDelayNotify::BeginInvoke);
}

void UIDelayNotify::OnAfterFrame() {
    if (m_invokeCount == 0) {
        return;
    }
    if (m_waitedFrames < waitFrames) {
        ++m_waitedFrames;
        return;
    }
    // With waitFrames 2, two requests made together raise in the third and sixth frames. The
    // counters are updated before raising, so a handler may call BeginInvoke again.
    m_waitedFrames = 0;
    --m_invokeCount;
    onFinished.Raise();
}

void DelegetOnHodePress::Describe(Fields<DelegetOnHodePress>& fields) {
    fields.Add("IsHodePress", &DelegetOnHodePress::IsHodePress);
    fields.Add("onHodePress", &DelegetOnHodePress::onHodePress);
}

void DelegetOnHodePress::OnFrame() {
    if (IsHodePress) {
        onHodePress.Raise();
    }
}

} // namespace Vesk
