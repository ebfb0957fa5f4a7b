/*
 * Turns the pointer's events into movement. Press notes where the pointer is, Drag moves the
 * content along and adds up the way in _draggedThisFrame, and OnAfterFrame makes a velocity of it,
 * which Glide uses up after the release. The wheel only adds to _wheelDistance, which later frames
 * spend. In each frame a drag goes before the wheel and the wheel before a glide, and EndGlide
 * brings the content back inside.
 */
#include "platform/widgets/scrolling/UIScrollView.h"

#include "platform/base/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/scrolling/UIPanelSpring.h"

namespace Vesk {

namespace {

// Rates are per second: the quantity shrinks by a factor of e that often.
constexpr float kGlideFriction = 3.5f;
constexpr float kOvershootFriction = 30;
constexpr float kVelocityTracking = 25;
constexpr float kWheelRate = 20;
constexpr float kSpringStrength = 10;

constexpr float kSlowestGlide = 10; // units a second
constexpr float kSlowestOvershoot = 150;
constexpr float kWheelUnits = 500;
constexpr float kDragPastTheEnd = 0.5f; // the share of the pointer's way that the content follows
constexpr float kNegligible = 0.05f;

// What is left after this frame at that rate.
float Decay(float rate) {
    return std::exp(-rate * Clock::UnscaledDelta());
}

bool IsNegligible(Vector2 offset) {
    return Math::Length(offset) < kNegligible;
}

// Measured from the view's centre, which does not move with the content.
std::optional<Vector2> PointerInView(const UIPanel& panel) {
    const auto point = UICamera::PointerIn(panel.Owner());
    return point ? std::optional(*point - panel.ClipOffset()) : std::nullopt;
}

} // namespace

void UIScrollView::OnDisable() {
    _lastPointer.reset();
    _isDragging = false;
    _velocity = {0, 0};
    _wheelDistance = 0;
}

bool UIScrollView::IsSpringing() const {
    const auto* spring = Owner().Get<UIPanelSpring>();
    return spring && spring->IsEnabled();
}

void UIScrollView::DisableSpring() {
    if (auto* spring = Owner().Get<UIPanelSpring>()) {
        spring->SetEnabled(false);
    }
}

void UIScrollView::Stop() {
    DisableSpring();
    _velocity = {0, 0};
    _wheelDistance = 0;
}

Vector2 UIScrollView::RemainingGlide() const {
    // The sum of a velocity that decays at that rate: 700 units a second still go 700 / 3.5 = 200
    // units. The ends of the content are not considered.
    return _velocity / kGlideFriction;
}

void UIScrollView::Press(bool isPressed) {
    // Stays empty when the content cannot be moved, which makes Drag do nothing until the next
    // press.
    _lastPointer = isPressed && CanBeMoved() ? PointerInView(Panel()) : std::nullopt;
    if (std::exchange(_isDragging, false)) {
        FinishDrag();
    } else if (_lastPointer && _velocity != Vector2(0)) {
        // A press catches a glide, but only a drag takes the content from a spring.
        EndGlide();
    }
}

void UIScrollView::FinishDrag() {
    if (_dragEffect == DragEffect::None) {
        _velocity = {0, 0};
    }
    // Emitted while the velocity is still set, so that listeners can read RemainingGlide. If one
    // begins a spring, Glide gives up the velocity and ReturnInside leaves the spring alone.
    dragFinished.Emit();
    if (_velocity == Vector2(0)) {
        EndGlide();
    }
}

void UIScrollView::EndGlide() {
    _velocity = {0, 0};
    ReturnInside(!IsElastic());
}

void UIScrollView::Drag() {
    const auto pointer = _lastPointer ? PointerInView(Panel()) : std::nullopt;
    if (!pointer) {
        return;
    }
    // Custom movement scales the pointer's way by the size of each component; its sign has no
    // effect.
    const Vector2 scale = _movement == Movement::Custom ? glm::abs(_customMovement) : MovableAxes();
    Vector2 offset = (*pointer - *std::exchange(_lastPointer, pointer)) * scale;
    if (!std::exchange(_isDragging, true)) {
        Stop();
        onDragStarted();
    }
    if (IsElastic() && !IsNegligible(OffsetBackInside())) {
        // Past the end, 20 units of the pointer move the content by 10.
        offset *= kDragPastTheEnd;
    }
    _draggedThisFrame += offset;
    MoveContent(offset);
    if (!IsElastic()) {
        ReturnInside(true);
    }
}

void UIScrollView::Scroll(float delta) {
    if (Math::IsFinite(delta) && CanBeMoved()) {
        DisableSpring();
        _velocity = {0, 0};
        _wheelDistance += delta * _scrollWheelFactor * kWheelUnits;
    }
}

void UIScrollView::OnAfterFrame() {
    // Layouts have had their start by now.
    if (!std::exchange(_barsAreSet, true)) {
        UpdateScrollBars();
    }
    if (_isDragging) {
        TrackVelocity();
    } else if (_wheelDistance != 0) {
        ApplyWheel();
    } else if (_velocity != Vector2(0)) {
        Glide();
    }
    // Cleared in every frame, so a pointer held still feeds zeros to TrackVelocity and the
    // velocity fades before the release.
    _draggedThisFrame = {0, 0};
}

void UIScrollView::TrackVelocity() {
    if (const float seconds = Clock::UnscaledDelta(); seconds > 0) {
        // The weight of the old velocity: after 0.02 seconds it keeps about 61%, and this frame's
        // speed makes up the rest. Without elapsed time there is no speed to take.
        _velocity = Math::Lerp(_draggedThisFrame / seconds, _velocity, Decay(kVelocityTracking));
    }
}

void UIScrollView::Glide() {
    if (IsSpringing()) {
        _velocity = {0, 0};
        return;
    }
    MoveContent(_velocity * Clock::UnscaledDelta());
    const bool isOutside = !IsNegligible(OffsetBackInside());
    _velocity *= Decay(isOutside ? kOvershootFriction : kGlideFriction);
    const float slowest = isOutside ? kSlowestOvershoot : kSlowestGlide;
    // Without the spring effect, a glide ends as soon as it leaves the content.
    if (Math::Length(_velocity) < slowest || (isOutside && !IsElastic())) {
        EndGlide();
    }
    onMomentumMove();
}

// A positive step shows what lies above, or in a horizontal view to the right.
void UIScrollView::ApplyWheel() {
    // The last unit is taken whole. Decay alone would hardly reach zero, and dragFinished waits
    // for exactly that.
    const float left = std::abs(_wheelDistance) > 1 ? _wheelDistance * Decay(kWheelRate) : 0;
    const float step = std::exchange(_wheelDistance, left) - left;
    MoveContent(MovableAxes().y != 0 ? Vector2(0, -step) : Vector2(-step, 0) * MovableAxes());
    // At once even with the spring effect, so the wheel stops at the content's end.
    ReturnInside(true);
    if (left == 0) {
        dragFinished.Emit();
    }
}

void UIScrollView::ReturnInside(bool atOnce) {
    const Vector2 offset = OffsetBackInside();
    if (IsNegligible(offset) || IsSpringing()) {
        return;
    }
    if (atOnce) {
        MoveContent(offset);
    } else {
        UIPanelSpring::Begin(Owner(), Owner().LocalPosition() + InParentSpace(offset),
                             kSpringStrength);
    }
}

} // namespace Vesk
