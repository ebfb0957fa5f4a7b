/*
 * Plays the show and hide animations of panels with scale and position tweens on the panel's
 * object. FindOrAdd supplies the tween, SetCourse gives it its ends and duration, and Replay
 * starts it from the beginning.
 */
#include "ui/framework/panels/UIAnimatTools.h"

#include "platform/widgets/tweens/ValueTweens.h"

namespace Vesk::UIAnimatTools {
namespace {

constexpr float kDuration = 0.5f;
constexpr Vector3 kPopInScale{0.1f, 0.1f, 0.1f};
constexpr Vector3 kShrunkScale{0.01f, 0.01f, 0.01f};
constexpr Vector3 kBottomLeft{-283, -300, 0};
constexpr Vector3 kOffToTheRight{1400, 0, 0};

// Half way after a tenth of the time, and slow to settle.
Curve EaseCurve() {
    return {{0, 0, 2, 2},
            {0.08882531f, 0.5048865f, 2.356619f, 2.356619f},
            {0.2088551f, 0.7122775f, 1.256466f, 1.256466f},
            {1, 1, 0, 0}};
}

template <typename Tween>
Tween& SetCourse(Tween& tween, const Vector3& from, const Vector3& to) {
    tween.SetFrom(from);
    tween.SetTo(to);
    tween.SetDuration(kDuration);
    return tween;
}

// The course is for a new tween only.
template <typename Tween>
Tween& FindOrAdd(SceneObject& object, const Vector3& from, const Vector3& to) {
    // An existing tween comes back untouched, with its own curve, ends and duration.
    if (auto* existing = object.Get<Tween>()) {
        return *existing;
    }
    Tween& tween = object.Add<Tween>();
    tween.SetCurve(EaseCurve());
    return SetCourse(tween, from, to);
}

} // namespace

UITween& Replay(UITween& tween) {
    tween.ResetToBeginning();
    tween.PlayForward();
    return tween;
}

UITween& TweenShow(SceneObject& go) {
    if (auto* fade = go.Get<AlphaTween>()) {
        // The fade is only put back to its start, not played; the scale tween is the one started
        // and returned.
        fade->ResetToBeginning();
    }
    return Replay(FindOrAdd<ScaleTween>(go, kPopInScale, Math::kOne));
}

UITween& TweenHide(SceneObject& go) {
    ScaleTween& shrink = FindOrAdd<ScaleTween>(go, Math::kOne, kShrunkScale);
    // The tween found may be the one that TweenShow added, which runs from 0.1 to 1, so the course
    // is set again to shrink from 1 to 0.01.
    return Replay(SetCourse(shrink, Math::kOne, kShrunkScale));
}

UITween& TweenHide2(SceneObject& go) {
    Replay(FindOrAdd<PositionTween>(go, Math::kZero, kBottomLeft));
    // Both tweens run side by side, and the caller gets the shrinking one to wait for.
    return TweenHide(go);
}

UITween& TweenHide3(SceneObject& go) {
    return Replay(FindOrAdd<PositionTween>(go, Math::kZero, kOffToTheRight));
}

} // namespace Vesk::UIAnimatTools
