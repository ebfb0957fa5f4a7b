/*
 * Turns elapsed time into a factor, and the factor into calls of OnUpdate. Each frame uses up the
 * delay, then Advance moves the factor according to the style and Sample eases it for the
 * subclass. Once and Visible runs end in Finish; Loop and PingPong go on until they are disabled.
 */
#include "platform/widgets/tweens/UITween.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UITween, Component);

namespace {

constexpr float kInstant = 1e-6f;

// Each is exact at 0 and 1.
float Ease(UITween::Easing easing, float t) {
    switch (easing) {
    case UITween::Easing::EaseIn:
        return t * t;
    case UITween::Easing::EaseOut:
        return t * (2 - t);
    case UITween::Easing::EaseInOut:
        return t * t * (3 - 2 * t);
    default:
        return t;
    }
}

} // namespace

void UITween::Describe(Fields<UITween>& fields) {
    fields.Add("style", &UITween::_style);
    fields.Add("easing", &UITween::_easing);
    fields.Add("curve", &UITween::_curve);
    fields.Add("duration", &UITween::_duration);
    fields.Add("delay", &UITween::_delay);
    fields.Add("group", &UITween::_group);
    fields.Add("ignoreTimeScale", &UITween::_ignoreTimeScale);
    fields.Add("onFinished", &UITween::onFinished);
    fields.Method("Play", &UITween::Play);
    fields.Method("PlayForward", &UITween::PlayForward);
    fields.Method("PlayReverse", &UITween::PlayReverse);
    fields.Method("Toggle", &UITween::Toggle);
    fields.Method("ResetToBeginning", &UITween::ResetToBeginning);
}

// The direction is set after enabling, because OnEnable rewinds a Visible tween and so makes it
// forward.
void UITween::Play(bool forward) {
    SetEnabled(true);
    _forward = forward;
}

void UITween::Toggle() {
    // At 0.4 on the way forward it turns back; at 0 it goes forward, whatever its direction was.
    Play(_factor <= 0 || !_forward);
}

void UITween::Rewind(bool forward) {
    _forward = forward;
    _factor = forward ? 0 : 1;
    _waited = 0;
    Sample(_factor);
}

void UITween::Sample(float factor) {
    const float eased = Ease(_easing, Math::Clamp01(factor));
    OnUpdate(_curve.IsEmpty() ? eased : _curve.Evaluate(eased));
}

void UITween::RunOnce(float duration) {
    _style = Style::Once;
    _curve = {};
    _duration = duration;
    _delay = 0;
    // Without a duration the end value shows at once, and the next frame step finishes the run.
    _factor = duration > 0 ? 0 : 1;
    bVisibleEnd = false;
    Sample(_factor);
    PlayForward();
}

void UITween::OnEnable() {
    _waited = 0;
    if (_style == Style::Visible) {
        bVisibleEnd = false;
        ResetToBeginning();
    }
}

void UITween::OnFrame() {
    if (bVisibleEnd) {
        return;
    }
    float seconds = _ignoreTimeScale ? Clock::UnscaledDelta() : Clock::Delta();
    if (_waited < _delay) {
        _waited += seconds;
        if (_waited < _delay) {
            return;
        }
        // Only the time beyond the delay counts: with a delay of 0.5, 0.48 waited and a frame of
        // 0.05, 0.03 seconds are left to move.
        seconds = _waited - _delay;
    }
    Advance(_duration > kInstant ? seconds / _duration : 1);
}

void UITween::Advance(float step) {
    const float moved = _factor + (_forward ? step : -step);
    if (_style == Style::Loop) {
        _factor = Math::Mod(moved, 1.0f);
    } else if (_style == Style::PingPong) {
        // Going forward, 1.2 is reflected to 0.8 and the direction turns. At 2.3 it has turned
        // twice, so the factor is 0.3 and the direction stays.
        const bool bounced = Math::Mod(moved, 2.0f) > 1;
        _factor = Math::PingPong(moved, 1);
        _forward = _forward != bounced;
    } else {
        _factor = Math::Clamp01(moved);
    }
    Sample(_factor);

    const bool repeats = _style == Style::Loop || _style == Style::PingPong;
    // The exact comparison works because Clamp01 returns exactly 0 or 1 at the limits.
    if (!repeats && _factor == (_forward ? 1 : 0)) {
        Finish();
    }
}

void UITween::Finish() {
    if (_style == Style::Visible) {
        bVisibleEnd = true;
    } else {
        // Disabled before the event is raised, so that a handler can play the tween again without
        // that being undone.
        SetEnabled(false);
    }
    Raise(onFinished);
}

} // namespace Vesk
