/*
 * Restarts a set of tweens, measures time up to the end of the longest, then hides the target and
 * reports its label. DoUITextEffect must come first, as it sets the target and leaves the idle
 * state; the step after each frame does the rest.
 */
#include "hud/numbers/EffectUINum.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/tweens/UITween.h"

namespace Vesk {
namespace {

constexpr float kTimeWithoutTweens = 2;

} // namespace

VESK_COMPONENT(EffectUINum, Component);

void EffectUINum::DoUITextEffect(SceneObject& target, enumUITextEaseType e) {
    _target = &target;
    ResetPercent();
    if (e == enumUITextEaseType::Power) {
        target.SetActive(true);
        const std::vector<UITween*> tweens = target.GetAllInTree<UITween>();
        // A tree without tweens still shows for two seconds.
        time = tweens.empty() ? kTimeWithoutTweens : 0;
        Play(tweens);
    } else {
        Play(Owner().GetAll<UITween>());
    }
    _state = State::Starting;
}

void EffectUINum::Play(const std::vector<UITween*>& tweens) {
    for (UITween* tween : tweens) {
        // Delays count: 0.5 + 1 and 0 + 1.2 give 1.5.
        time = std::max(time, tween->Delay() + tween->Duration());
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void EffectUINum::ResetPercent() {
    percent = 0;
    _runningTime = 0;
}

void EffectUINum::OnAfterFrame() {
    if (_state == State::Idle) {
        return;
    }
    if (_state == State::Starting) {
        // The first step adds no time.
        _state = State::Timing;
    } else if (percent < 1) {
        _runningTime += Clock::Delta();
        // A length of zero counts as done and is not divided by. The end itself comes one step
        // later.
        percent = time > 0 ? _runningTime / time : 1;
    } else {
        End();
    }
}

void EffectUINum::End() {
    // Set before the callback, so that it may start a new run.
    _state = State::Idle;
    SceneObject& target = *_target;
    target.SetActive(false);
    if (const PfnOnEnd onEnd = pfnEnd) {
        onEnd(target.Get<UILabel>());
    }
}

} // namespace Vesk
