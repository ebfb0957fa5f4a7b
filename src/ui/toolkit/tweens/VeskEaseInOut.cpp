/*
 * Turns hover events into fades of the widget's alpha. OnHover picks a style, resetStyle records
 * the current alpha as the starting point and enables the component, and OnFrame advances the
 * factor until the run is over. Going back to None then disables the component again. A fade that
 * is interrupted is followed by one that starts from the alpha it had reached.
 */
#include "ui/toolkit/tweens/VeskEaseInOut.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UICamera.h"

namespace Vesk {

namespace {

// Keeps a faded-out widget just visible enough to be hovered.
constexpr float kAlphaFloor = 0.004f;

} // namespace

VESK_COMPONENT(VeskEaseInOut, Component);

void VeskEaseInOut::Describe(Fields<VeskEaseInOut>& fields) {
    fields.Add("delay", &VeskEaseInOut::delay);
    fields.Add("duration", &VeskEaseInOut::duration);
}

void VeskEaseInOut::OnStart() {
    target = Owner().Get<UIWidget>();
    if (!target) {
        Log::Error("VeskEaseInOut can't find Component UIWidget...");
    }
}

// Moving onto a control inside the widget also ends the hover.
void VeskEaseInOut::OnHover(bool isOver) {
    if (target) {
        resetStyle(isOver || IsPointerInside() ? Style::EaseIn : Style::EaseOut);
    }
}

bool VeskEaseInOut::IsPointerInside() const {
    const Camera* camera = UICamera::MainCamera();
    if (!camera) {
        return false;
    }
    const Vector3 point = camera->ScreenToWorldPoint({UICamera::PointerPosition(), 0});
    // Corner 0 serves as the lower limit on both axes and corner 2 as the upper one, which fits a
    // widget that is not rotated.
    const UICorners corners = target->WorldCorners();
    return point.x > corners[0].x && point.x < corners[2].x && point.y > corners[0].y &&
           point.y < corners[2].y;
}

void VeskEaseInOut::resetStyle(Style style) {
    mStyle = style;
    mFactor = 0;
    mCurAlpha = target->Alpha();
    mStartTime = Clock::Time();
    SetEnabled(style != Style::None);
}

void VeskEaseInOut::OnFrame() {
    if (mStyle == Style::None || !target) {
        return;
    }
    // An EaseIn that runs its full time clears mStarted, so the EaseOut after it waits for the
    // delay. One cut short leaves it set, and the fade out begins at once.
    if (!std::exchange(mStarted, true) && mStyle == Style::EaseOut) {
        mStartTime = Clock::Time() + delay;
    }
    if (Clock::Time() < mStartTime) {
        return;
    }

    // A duration of 0 or less ends the run in a single step.
    mFactor += duration > 0 ? Clock::Delta() / duration : Math::kInfinity;
    const bool isOver = mFactor > 1;
    const float alpha = AlphaAt(Math::Clamp01(mFactor));
    target->SetAlpha(alpha + kAlphaFloor);
    mStarted = !isOver;
    if (isOver || (mStyle == Style::EaseIn && alpha == 1)) {
        resetStyle(Style::None);
    }
}

float VeskEaseInOut::AlphaAt(float factor) const {
    constexpr float kQuarterTurn = Math::kPi / 2;
    if (mStyle == Style::EaseIn) {
        // Fast at first and slow at the end: from 0.2, half the time gives 0.2 + 0.8 * 0.707,
        // about 0.77.
        return Math::LerpUnclamped(mCurAlpha, 1, std::sin(factor * kQuarterTurn));
    }
    return std::sin((1 - factor) * kQuarterTurn) * mCurAlpha;
}

} // namespace Vesk
