/*
 * Runs one floating number on a borrowed label. DoEffect records the target's position and hides
 * the label; the step after each frame then waits out the delay, places the number, moves it along
 * the curves and finally hands the label on. A set label reference means running, and clearing it
 * returns the component to idle. The curve set is shared by all numbers.
 */
#include "hud/numbers/EffectNumber.h"

#include "hud/HudProjection.h"
#include "hud/numbers/VUIEffectNumCurve.h"
#include "input/InputManager.h"
#include "platform/base/Clock.h"
#include "platform/math/Random.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/scene/Template.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk {
namespace {

using enum HurtEffectType;

constexpr float kDuration = 1.3f;
constexpr float kGainDuration = 1.5f;
// How far up the target's box a number starts.
constexpr float kHeightShare = 0.7f;
constexpr int kJitter = 6;

constexpr int kCriticalRaise = 5;
constexpr int kLowDepth = 6;
constexpr int kHighDepth = 10;

bool IsGain(HurtEffectType type) {
    return type == AddExp || type == AddAnima || type == AddMoney || type == AddFiledScore;
}

int DepthOf(HurtEffectType type, int present) {
    if (type == Deadly || type == Crit) {
        return present + kCriticalRaise;
    }
    // Must come before the range test below, since CritAddHP lies between Dodge and AddFiledScore
    // and would get the high depth there.
    if (type == CritAddHP || type == BeNormal) {
        return kLowDepth;
    }
    const bool isOtherKind =
        (type >= Dodge && type <= AddFiledScore) || (type >= BeCrit && type <= BeSleep);
    // Normal and numbers without an enumerator, such as 15, keep the label's depth.
    return isOtherKind ? kHighDepth : present;
}

bool IsInLeftHalf(const Vector3& point) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return true;
    }
    const int middle = camera->PixelWidth() / 2;
    return camera->WorldToScreenPoint(point).x <= static_cast<float>(middle);
}

} // namespace

VESK_COMPONENT(EffectNumber, Component);

void EffectNumber::InstallCurves(std::shared_ptr<Template> source) {
    // Read before the move below, which empties source. The reference also leaves the old set
    // before its template is let go.
    effectCurve = source ? source->Root().Get<VUIEffectNumCurve>() : nullptr;
    _curveSource = std::move(source);
}

bool EffectNumber::DoEffect(const SceneObject* target, UILabel& label, std::string_view szText,
                            HurtEffectType eType, float fDelay) {
    if (target == nullptr || !InputManager::_bScreenActived) {
        return false;
    }
    _lbl = &label;
    _type = eType;
    _startTime = Clock::Time();
    // An infinite delay would keep the time below zero and never give the label back. A negative
    // one is kept: -0.5 starts the number half a second into its curves.
    _delay = Math::IsFinite(fDelay) ? fDelay : 0;
    _duration = IsGain(eType) ? kGainDuration : kDuration;
    IsActive = false;

    // Copied once, so the number does not follow a target that moves or is destroyed later.
    _targetPos = target->Position();
    _bInLeft = IsInLeftHalf(_targetPos);
    if (const auto* box = target->Get<BoxCollider>()) {
        // A box 2 high raises the start by 1.4.
        _targetPos.y += box->Size().y * kHeightShare;
    }

    label.SetText(szText);
    label.SetAlpha(0); // until it is placed
    label.SetDepth(DepthOf(eType, label.Depth()));
    label.Owner().SetLocalScale(Math::kOne);
    return true;
}

void EffectNumber::OnAfterFrame() {
    if (!_lbl) {
        return;
    }
    const float time = Clock::Time() - _startTime - _delay;
    if (time < 0) {
        return;
    }
    // Place runs once, as success sets IsActive. If it fails, the number ends at once instead of
    // trying again. A frame long enough to pass the whole duration ends it unseen.
    if (time <= _duration && (IsActive || Place())) {
        FollowCurves(time);
    } else {
        End();
    }
}

// Fails for a target behind the camera.
bool EffectNumber::Place() {
    const Camera* camera = Camera::Main();
    const Vector3 point = camera != nullptr ? ConvertToUIPosition(*camera, _targetPos) : _targetPos;
    // Only x is scattered, to keep numbers from one target apart.
    _start = {point.x + static_cast<float>(Random::Range(-kJitter, kJitter)), point.y};
    IsActive = camera == nullptr || point.z >= 0;
    return IsActive;
}

void EffectNumber::FollowCurves(float time) {
    if (!effectCurve) {
        // The default set sits on this number's object, but the shared reference makes it serve
        // the others too.
        effectCurve = &Owner().Add<VUIEffectNumCurve>();
    }
    const VUIEffectNumCurve::Look look = effectCurve->Evaluate(_type, time, _bInLeft);
    // Counted from the fixed start, so the offsets do not add up from frame to frame.
    _lbl->Owner().SetLocalPosition({_start + look.offset, 0});
    _lbl->Owner().SetLocalScale(Vector3(look.scale));
    _lbl->SetAlpha(look.alpha);
}

void EffectNumber::End() {
    // Cleared before the callback, so a new DoEffect made from inside it is not wiped out
    // afterwards.
    UILabel& label = *std::exchange(_lbl, nullptr);
    IsActive = false;
    // A copy, so the callback may replace pfnEnd while it runs.
    if (const PfnOnEnd onEnd = pfnEnd) {
        onEnd(&label);
    } else {
        label.Owner().Destroy();
    }
}

} // namespace Vesk
