#include "platform/tween/Tween.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

// Five steps of 0.02f fall just short of 0.1f, yet should end a tween of that length.
constexpr double kRoundingSlack = 1e-5;

} // namespace

VESK_COMPONENT(Tween, Component);

Tween& Tween::Start(SceneObject& object, std::string_view operation, Channel channel,
                    std::unique_ptr<Motion> motion, TweenOptions options) {
    Tween& tween = object.Add<Tween>();
    tween._operation = operation;
    tween._channel = channel;
    tween._motion = std::move(motion);
    tween._options = std::move(options);
    if (tween._options.delay > 0) {
        tween._waiting = tween._options.delay;
    } else {
        tween.ReplaceRivals();
    }
    return tween;
}

void Tween::OnAnimate() {
    // A copy of a tweening object does not tween.
    if (_operation.empty()) {
        DestroyNow();
        return;
    }
    float seconds = _options.ignoreTimeScale ? Clock::UnscaledDelta() : Clock::Delta();
    if (_waiting > 0) {
        _waiting -= seconds;
        if (_waiting > 0) {
            return;
        }
        seconds = static_cast<float>(-_waiting);
        ReplaceRivals();
    }
    if (!_begun) {
        Begin();
    }
    if (IsAlive()) {
        Step(seconds);
    }
}

void Tween::OnDestroy() {
    if (_begun && _motion) {
        _motion->End(Owner());
    }
}

// Those that still wait out a delay are spared, so that delays can make a sequence.
void Tween::ReplaceRivals() {
    if (_channel == Channel::None) {
        return;
    }
    for (Tween* other : Owner().GetAll<Tween>()) {
        if (other != this && other->_channel == _channel && other->_waiting <= 0) {
            other->DestroyNow();
        }
    }
}

// The script's failure must not keep the tween from going on.
template <typename Callback, typename... Arguments>
void Tween::Notify(const Callback& callback, Arguments... arguments) {
    if (callback) {
        Contain([&] { callback(arguments...); });
    }
}

void Tween::Begin() {
    // The callback comes first, as it may put the object where the tween should start from.
    Notify(_options.onStart);
    if (!IsAlive()) {
        return;
    }
    _begun = true;
    const float distance =
        _motion ? _motion->Begin(Owner(), _options) : std::abs(_options.to - _options.from);
    if (_options.speed > 0 && distance > 0) {
        _options.time = distance / _options.speed;
    }
}

void Tween::Step(float seconds) {
    _elapsed += seconds;
    const bool atEnd = !(_elapsed + kRoundingSlack < _options.time);
    const float progress = atEnd ? 1 : static_cast<float>(_elapsed / _options.time);
    const float t = Eased(_options.ease, _returning ? 1 - progress : progress);
    if (_motion) {
        _motion->Apply(Owner(), _options, t);
    }
    Notify(_options.onUpdate, std::lerp(_options.from, _options.to, t));
    if (atEnd && IsAlive()) {
        FinishRound();
    }
}

void Tween::FinishRound() {
    if (_options.loop == TweenLoop::Loop || _options.loop == TweenLoop::PingPong) {
        // What is left of the frame counts towards the next round, so that loops keep their beat.
        _elapsed = Math::Clamp(_elapsed - _options.time, 0, _options.time);
        _returning = _options.loop == TweenLoop::PingPong && !_returning;
    } else {
        DestroyNow();
    }
    Notify(_options.onComplete);
}

} // namespace Vesk
