/*
 * Eases a panel's object to a target, moving the clip offset the opposite way at each step. Begin
 * reuses or adds the spring and enables it, OnFrame covers a share of the remaining way through
 * Shift, and arrival disables it before onFinished is called, so a handler can begin the next
 * move.
 */
#include "platform/widgets/scrolling/UIPanelSpring.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {

VESK_COMPONENT(UIPanelSpring, Component);

namespace {

constexpr float kCloseEnough = 0.1f;

} // namespace

UIPanelSpring& UIPanelSpring::Begin(SceneObject& panelObject, const Vector3& target,
                                    float strength) {
    auto& spring = panelObject.GetOrAdd<UIPanelSpring>();
    spring._target = target;
    spring._strength = strength;
    spring.onFinished.Clear();
    spring.SetEnabled(true);
    return spring;
}

void UIPanelSpring::Shift(SceneObject& panelObject, const Vector3& offset) {
    if (!Math::IsFinite(offset)) {
        return;
    }
    panelObject.SetLocalPosition(panelObject.LocalPosition() + offset);
    if (auto* panel = panelObject.Get<UIPanel>()) {
        // The clip offset is in the object's own space, so rotation and scale are undone: at scale
        // 2, a shift of 10 lowers it by 5.
        const Vector3 inPanel = Math::SafeDivide(
            Math::Inverse(panelObject.LocalRotation()) * offset, panelObject.LocalScale());
        panel->SetClipOffset(panel->ClipOffset() - Vector2(inPanel));
    }
}

void UIPanelSpring::OnFrame() {
    const Vector3 way = _target - Owner().LocalPosition();
    // Depends on elapsed time, not on the frame count: strength 10 covers about 63% of the way in
    // 0.1 seconds.
    const Vector3 step = way * (1 - std::exp(-std::max(_strength, 0.0f) * Clock::UnscaledDelta()));
    // Far from the origin, a step can be too small for a float to take.
    const bool stalls =
        step != Math::kZero && Owner().LocalPosition() + step == Owner().LocalPosition();
    // Negated so that a NaN distance also counts as arrival and ends the spring; Shift then
    // ignores the step.
    const bool arrives = stalls || !(Math::Length(way - step) > kCloseEnough);
    if (arrives) {
        SetEnabled(false);
    }
    Shift(Owner(), arrives ? way : step);
    if (auto* view = Owner().Get<UIScrollView>()) {
        view->UpdateScrollBars();
    }
    if (arrives) {
        onFinished();
    }
}

} // namespace Vesk
