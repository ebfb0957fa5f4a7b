#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UIWidget;

// Fades its widget in while the pointer is over it, and out when the pointer leaves. In game time.
class VeskEaseInOut : public Component, public PointerListener {
public:
    static void Describe(Fields<VeskEaseInOut>& fields);

    void OnHover(bool isOver) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    enum class Style { None, EaseIn, EaseOut };

    bool IsPointerInside() const;
    void resetStyle(Style style);
    float AlphaAt(float factor) const;

    float delay = 0; // before fading out
    float duration = 1;

    Ref<UIWidget> target;
    Style mStyle = Style::None;
    // Cleared only by a run that takes its full time, so only the run after that one is delayed.
    bool mStarted = false;
    float mStartTime = 0;
    float mFactor = 0;
    float mCurAlpha = 0;
};

} // namespace Vesk
