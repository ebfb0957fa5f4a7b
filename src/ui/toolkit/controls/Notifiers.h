#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/EventList.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

// Raises a list some frames after each request, one request at a time.
class UIDelayNotify : public Component {
public:
    static void Describe(Fields<UIDelayNotify>& fields);

    void BeginInvoke() { ++m_invokeCount; }

    EventList onFinished;

protected:
    void OnAfterFrame() override;

private:
    int waitFrames = 0;

    int m_invokeCount = 0;
    int m_waitedFrames = 0;
};

// Raises a list in every frame for as long as its object is pressed.
class DelegetOnHodePress : public Component, public PointerListener {
public:
    static void Describe(Fields<DelegetOnHodePress>& fields);

    void OnPress(bool isPressed) override { IsHodePress = isPressed; }

    EventList onHodePress;

protected:
    void OnFrame() override;

private:
    bool IsHodePress = false;
};

} // namespace Vesk
