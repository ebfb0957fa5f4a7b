/*
 * Works out where the content can lie, moves it there and keeps the scroll bars in step.
 * OffsetForAmount turns a drag amount into an offset in the panel's space, InParentSpace converts
 * that for the object's local position, and UIPanelSpring::Shift applies it together with the clip
 * offset. Influence runs both ways: a bar's change moves the content through FollowBar, and moving
 * the content updates the bars, so _updatingBars is set meanwhile to break the circle.
 */
#include "platform/widgets/scrolling/UIScrollView.h"

#include "platform/base/ScopedValue.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/scrolling/UIPanelSpring.h"

// The view's geometry and its bars; UIScrollViewMotion.cpp has what the pointer does to it.
namespace Vesk {

VESK_COMPONENT(UIScrollView, Component);

namespace {

// Content may be this much larger than the view and still count as fitting.
constexpr float kFitTolerance = 0.01f;
// Limits on a bar's value: at 0 only the end hint shows, at 1 only the start hint, and in between
// both.
constexpr float kStartHintAbove = 0.01f;
constexpr float kEndHintBelow = 0.99f;

Vector2 AmountAt(UIPivot pivot) {
    const Vector2 share = PivotShare(pivot);
    // Drag amounts count down from the top, so y is flipped: a share of (0, 1) becomes the amount
    // (0, 0), the top left.
    return {share.x, 1 - share.y};
}

// Where the low edge of a view must be to show a target. One too large shows its leading edge.
float RevealFrom(float viewLow, float viewLength, float targetLow, float targetHigh) {
    if (targetLow < viewLow) {
        return targetLow;
    }
    // For a view from 0 to 100, a target from 130 to 160 gives 60, which just shows its end. One
    // from 130 to 300 does not fit and gives 130, its low edge.
    return targetHigh > viewLow + viewLength ? std::min(targetLow, targetHigh - viewLength)
                                             : viewLow;
}

} // namespace

void UIScrollView::Describe(Fields<UIScrollView>& fields) {
    fields.Add("movement", &UIScrollView::_movement);
    fields.Add("customMovement", &UIScrollView::_customMovement);
    fields.Add("dragEffect", &UIScrollView::_dragEffect);
    fields.Add("contentPivot", &UIScrollView::_contentPivot);
    fields.Add("restrictWithinPanel", &UIScrollView::_restrictWithinPanel);
    fields.Add("disableDragIfFits", &UIScrollView::_disableDragIfFits);
    fields.Add("scrollWheelFactor", &UIScrollView::_scrollWheelFactor);
    fields.Add("horizontalScrollBar", &UIScrollView::_horizontalScrollBar);
    fields.Add("verticalScrollBar", &UIScrollView::_verticalScrollBar);
    fields.Add("hideIdleScrollBars", &UIScrollView::_hideIdleScrollBars);
    fields.Add("verticalTipTop", &UIScrollView::_verticalTipTop);
    fields.Add("verticalTipBottom", &UIScrollView::_verticalTipBottom);
    fields.Add("horizontalTipLeft", &UIScrollView::_horizontalTipLeft);
    fields.Add("horizontalTipRight", &UIScrollView::_horizontalTipRight);
    fields.Method("ResetPosition", &UIScrollView::ResetPosition);
    fields.Method("UpdatePosition", &UIScrollView::UpdatePosition);
    fields.Method("Scroll", &UIScrollView::Scroll);
}

void UIScrollView::OnStart() {
    if (_horizontalScrollBar) {
        _horizontalScrollBar->onChange.Add(*this, [this] { FollowBar(0); });
    }
    if (_verticalScrollBar) {
        _verticalScrollBar->onChange.Add(*this, [this] { FollowBar(1); });
    }
}

UIPanel& UIScrollView::Panel() const {
    return Owner().GetOrAdd<UIPanel>();
}

UIProgressBar* UIScrollView::HorizontalScrollBar() const {
    return _horizontalScrollBar.Get();
}

UIProgressBar* UIScrollView::VerticalScrollBar() const {
    return _verticalScrollBar.Get();
}

Vector2 UIScrollView::MovableAxes() const {
    switch (_movement) {
    case Movement::Horizontal:
        return {1, 0};
    case Movement::Vertical:
        return {0, 1};
    case Movement::Unrestricted:
        return {1, 1};
    case Movement::Custom:
        return {_customMovement.x != 0, _customMovement.y != 0};
    }
    // Reached only with a number outside the enum, which leaves no axis to move along.
    return {0, 0};
}

Bounds UIScrollView::ContentBounds() const {
    return UITools::RelativeBounds(Owner(), Owner());
}

Vector4 UIScrollView::GetRealClip() const {
    const UIPanel& panel = Panel();
    const bool isSoft = panel.GetClipping() == UIPanel::Clipping::SoftClip;
    // The soft edge lies on both sides, hence twice: a width of 200 with a softness of 10 leaves
    // 180, around the same centre.
    return panel.FinalClipRegion() -
           Vector4(0, 0, isSoft ? 2.0f * panel.ClipSoftness() : Vector2(0));
}

Bounds UIScrollView::GetClipBounds() const {
    const Vector4 clip = GetRealClip();
    return Bounds::FromSize({clip.x, clip.y, 0}, {clip.z, clip.w, 0});
}

bool UIScrollView::CanBeMoved() const {
    if (!IsRunning() || !_disableDragIfFits) {
        return IsRunning();
    }
    // Excess counts only where the view can move: content 100 too tall does not make a horizontal
    // view movable.
    const Vector2 excess = Vector2(ContentBounds().Size() - GetClipBounds().Size()) * MovableAxes();
    return std::max(excess.x, excess.y) > kFitTolerance;
}

Vector3 UIScrollView::InParentSpace(Vector2 offset) const {
    // Scale comes before rotation, the order in which the object's own transform applies them.
    // Shift undoes both for the clip offset.
    return Owner().LocalRotation() * (Vector3(offset, 0) * Owner().LocalScale());
}

Vector2 UIScrollView::OffsetForAmount(const Bounds& content, Vector2 amount) const {
    const Bounds view = GetClipBounds();
    // Half the hidden length on each axis. Content 300 wide in a view of 100 has a slack of 100,
    // so amounts 0, 0.5 and 1 put the points -100, 0 and 100 from the content's centre in the
    // middle of the view. Where the content is smaller, the slack is negative and the same sum
    // lines up the matching edges: amount 0 puts left edge on left edge.
    const Vector2 slack(content.extents - view.extents);
    const Vector2 shown =
        Vector2(content.center) +
        Vector2(Math::Lerp(-slack.x, slack.x, amount.x), Math::Lerp(slack.y, -slack.y, amount.y));
    return (Vector2(view.center) - shown) * MovableAxes();
}

Vector2 UIScrollView::AmountForDistance(Vector2 distance, Vector2 viewSize) const {
    const Vector2 hidden = Vector2(ContentBounds().Size()) - viewSize;
    // An axis with nothing hidden stays at 0, which also avoids dividing by zero. Otherwise 200
    // units into content of 500 in a view of 100 is 200 / 400 = 0.5.
    return {hidden.x > 0 ? distance.x / hidden.x : 0, hidden.y > 0 ? distance.y / hidden.y : 0};
}

Vector2 UIScrollView::OffsetBackInside() const {
    if (!_restrictWithinPanel) {
        return {0, 0};
    }
    const Bounds content = ContentBounds();
    const Bounds view = GetClipBounds();
    // The resting place at the pivot, which stands for each axis on which the content fits. The
    // loop replaces it on the others.
    Vector2 offset = OffsetForAmount(content, AmountAt(_contentPivot));
    for (const int axis : {0, 1}) {
        if (const float slack = content.extents[axis] - view.extents[axis]; slack > 0) {
            const float shown = view.center[axis] - content.center[axis];
            // Zero as long as the view shows only content. With a slack of 100 and the view's
            // centre 130 from the content's, the content has to move by 30.
            offset[axis] = shown - Math::Clamp(shown, -slack, slack);
        }
    }
    return offset * MovableAxes();
}

Vector3 UIScrollView::CalcPosByDragAmount(float x, float y) const {
    return Owner().LocalPosition() + InParentSpace(OffsetForAmount(ContentBounds(), {x, y}));
}

Vector3 UIScrollView::CalcPosByDragDistance(float x, float y) const {
    const Vector2 amount = AmountForDistance({x, y}, Vector2(GetClipBounds().Size()));
    return CalcPosByDragAmount(amount.x, amount.y);
}

// Takes an offset in the parent's space and, unlike SetDragAmount, leaves a spring or glide
// running: Glide itself moves the content through here.
void UIScrollView::MoveRelative(const Vector3& offset) {
    UIPanelSpring::Shift(Owner(), offset);
    UpdateScrollBars();
}

void UIScrollView::MoveContent(Vector2 offset) {
    MoveRelative(InParentSpace(offset));
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollBars) {
    // A spring or glide left running would carry the content off again in the next frames.
    Stop();
    UIPanelSpring::Shift(Owner(), InParentSpace(OffsetForAmount(ContentBounds(), {x, y})));
    if (updateScrollBars) {
        UpdateScrollBars();
    }
}

void UIScrollView::SetDragDistance(float x, float y, bool updateScrollBars) {
    const Vector2 amount = AmountForDistance({x, y}, Panel().ViewSize());
    SetDragAmount(amount.x, amount.y, updateScrollBars);
}

void UIScrollView::ResetPosition() {
    const Vector2 amount = AmountAt(_contentPivot);
    SetDragAmount(amount.x, amount.y, true);
}

void UIScrollView::UpdatePosition() {
    // During a drag the content follows the pointer, and Drag deals with the ends; moving it here
    // would pull it from under the pointer.
    if (_isDragging) {
        UpdateScrollBars();
    } else {
        MoveContent(OffsetBackInside());
    }
}

void UIScrollView::DragToMakeVisible(const SceneObject& target, float strength) {
    const Bounds shown = UITools::RelativeBounds(Owner(), target);
    const Bounds content = ContentBounds();
    const Bounds view = GetClipBounds();
    const float left = RevealFrom(view.Min().x, view.Size().x, shown.Min().x, shown.Max().x);
    // Negating y makes the top the low edge that RevealFrom expects. A view from -100 to 0 and a
    // target from -150 to -120 give RevealFrom(0, 100, 120, 150) = 50, so the new top is -50.
    const float top = -RevealFrom(-view.Max().y, view.Size().y, -shown.Max().y, -shown.Min().y);
    UIPanelSpring::Begin(
        Owner(), CalcPosByDragDistance(left - content.Min().x, content.Max().y - top), strength);
}

void UIScrollView::FollowBar(int axis) {
    // A change during UpdateScrollBars comes from the view itself. Following it would end the
    // glide that caused it.
    if (_updatingBars) {
        return;
    }
    Stop();
    const float value = (axis == 0 ? _horizontalScrollBar : _verticalScrollBar)->Value();
    // The one value serves as the amount on both axes, and the axis that is not the bar's is then
    // cleared, so it keeps its place.
    Vector2 offset = OffsetForAmount(ContentBounds(), Vector2(value));
    offset[1 - axis] = 0;
    MoveContent(offset);
}

void UIScrollView::UpdateScrollBars() {
    if (_updatingBars || (!_horizontalScrollBar && !_verticalScrollBar)) {
        return;
    }
    const ScopedValue updating(_updatingBars, true);
    const Bounds content = ContentBounds();
    const Bounds view = GetClipBounds();
    // Lengths hidden on either side: content from -50 to 350 in a view from 0 to 100 has 50 on the
    // left and 250 on the right. A side is negative when the content has been pulled inside the
    // view's edge.
    const Vector3 below = view.Min() - content.Min();
    const Vector3 above = content.Max() - view.Max();
    UpdateBar(HorizontalScrollBar(), below.x, above.x, view.Size().x,
              {_horizontalTipLeft, _horizontalTipRight});
    // The vertical bar starts at the top, so what is hidden above goes first.
    UpdateBar(VerticalScrollBar(), above.y, below.y, view.Size().y,
              {_verticalTipTop, _verticalTipBottom});
}

void UIScrollView::UpdateBar(UIProgressBar* bar, float hiddenBefore, float hiddenAfter,
                             float viewLength, const Hints& hints) {
    if (!bar) {
        return;
    }
    // Always the content's length less the view's, as an overshoot takes from one side what it
    // adds to the other.
    const float hidden = hiddenBefore + hiddenAfter;
    const bool fits = hidden <= kFitTolerance;
    if (auto* scrollBar = Cast<UIScrollBar>(bar)) {
        // The visible share: a view of 100 with 300 hidden gives 0.25.
        scrollBar->SetBarSize(fits ? 1 : viewLength / (viewLength + hidden));
    }
    if (_hideIdleScrollBars) {
        bar->SetAlpha(fits ? 0 : 1);
    }
    // Rounding must not disturb a value that the view was just moved to.
    if (!fits && std::abs(hiddenBefore - bar->Value() * hidden) > kFitTolerance) {
        // Not fitting means that hidden is above the tolerance, so the division is by a positive
        // number.
        bar->SetValue(hiddenBefore / hidden);
    }
    // Hints work as a pair; one without the other is left as it is.
    if (hints.atStart && hints.atEnd) {
        hints.atStart->SetActive(!fits && bar->Value() > kStartHintAbove);
        hints.atEnd->SetActive(!fits && bar->Value() < kEndHintBelow);
    }
}

} // namespace Vesk
