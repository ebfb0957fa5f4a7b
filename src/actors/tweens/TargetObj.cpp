/*
 * Turns a description into either a blend between two states or a set of curves, and writes the
 * result to the target on each update. The constructor takes the timing and the target's present
 * state first, then lays the key frames over them. Update turns the clock into progress, progress
 * into a State and the State into calls on the target. A field that is empty in that State leaves
 * its part of the target alone.
 */
#include "actors/tweens/TargetObj.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {
namespace {

using State = FlyDescription::State;

// Scripts rely on this: what "to" leaves out goes to zero.
constexpr State kZeroState{Math::kZero, Math::kZero, Math::kZero, Math::kZero, 0.0f};

Curve SpacingCurve(const FlyDescription::Animation& animation) {
    const std::string timeFunction = animation.timeFunction.value_or("linear");
    if (timeFunction == "linear") {
        return Curve::Linear(0, 0, 1, 1);
    }
    if (timeFunction == "ease-in") {
        // The slope grows from 0 to 2, so the change starts slowly and ends fast; "ease-out"
        // mirrors this.
        return {{0, 0, 0, 0}, {1, 1, 2, 2}};
    }
    if (timeFunction == "ease-out") {
        return {{0, 0, 2, 2}, {1, 1, 0, 0}};
    }
    // "ease", "ease-in-out" and any other.
    Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    if (timeFunction == "cubic-bezier") {
        // The given keys join those of the ease curve and do not replace it.
        for (const Keyframe& key : animation.values) {
            curve.AddKey(key);
        }
    }
    return curve;
}

// Presence decides, not the value: an alpha of 0 in top still wins over a 1 in base. If base has
// every field, so does the result, which StateBetweenEnds relies on.
State Overlaid(const State& base, const State& top) {
    const auto either = [](const auto& under, const auto& over) { return over ? over : under; };
    return {either(base.pos, top.pos), either(base.rotate, top.rotate),
            either(base.scale, top.scale), either(base.color, top.color),
            either(base.alpha, top.alpha)};
}

void Notify(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

TargetObj::TargetObj(SceneObject& target, FlyDescription description)
    : _target(&target), _from(kZeroState), _to(kZeroState) {
    if (description.animation) {
        AdaptAnimationDate(std::move(*description.animation));
    } else {
        // With no duration the first Update goes straight to progress 1 and finishes.
        _animation.duration = 0;
        Log::Error("animation is null,please check");
    }
    const auto& keyframes = description.keyframes;
    if (keyframes && (keyframes->from || !keyframes->byPercent.empty())) {
        AdaptKeyframesDate(*keyframes);
    } else {
        Log::Error("keyframes is null,please check");
    }
}

void TargetObj::AdaptAnimationDate(FlyDescription::Animation animation) {
    _animation = std::move(animation);
    startTime = Clock::PreciseTime() + _animation.delay;
    // Only a first setting: AdaptKeyframesDate decides anew when there are key frames.
    isValueBySpace = _animation.timeFunction.has_value();
    SpacePercentCurve = SpacingCurve(_animation);

    // Read at construction, not when the delay is over, so a move made during the delay does not
    // change the starting point.
    _from.pos = _animation.isLocal ? _target->LocalPosition() : _target->Position();
    _from.rotate = _animation.isLocal ? _target->LocalEuler() : _target->Euler();
    _from.scale = _target->LocalScale();
    if (const auto* widget = _target->Get<UIWidget>()) {
        // Both ends get the widget's look, so key frames that name no colour or alpha leave them
        // unchanged, unlike position, rotation and scale.
        _from.color = _to.color = Vector3(widget->GetColor().ToVector());
        _from.alpha = _to.alpha = widget->Alpha();
    }
}

// A "from" state selects the blend, and the frames by percent are then ignored. Without "to", the
// values of "from" serve as the end too.
void TargetObj::AdaptKeyframesDate(const FlyDescription::Keyframes& keyframes) {
    isValueBySpace = keyframes.from.has_value();
    if (isValueBySpace) {
        _from = Overlaid(_from, *keyframes.from);
        _to = Overlaid(_to, keyframes.to.value_or(*keyframes.from));
        return;
    }
    for (const auto& [hundredths, state] : keyframes.byPercent) {
        // A frame at 25 gets the time 0.25, on the same scale as percent.
        AddKeyframe(static_cast<float>(hundredths) / 100, state);
    }
}

// Tangents are smoothed, but the scale's are flat.
void TargetObj::AddKeyframe(float time, const State& state) {
    for (int axis = 0; axis < 3; ++axis) {
        if (state.pos) {
            _positions.axes[axis].AddKey(time, (*state.pos)[axis]);
        }
        if (state.rotate) {
            _rotations.axes[axis].AddKey(time, (*state.rotate)[axis]);
        }
        if (state.scale) {
            _scales.axes[axis].AddKey(Keyframe{time, (*state.scale)[axis]});
        }
        if (state.color) {
            _colors.axes[axis].AddKey(time, (*state.color)[axis]);
        }
    }
    if (state.alpha) {
        AlphaValueCurve.AddKey(time, *state.alpha);
    }
}

// With the start time kept, progress jumps at the next update: one second into the animation, a
// new duration of 4 gives 0.25. onStart is not called again.
void TargetObj::SetDuration(float seconds) {
    _animation.duration = seconds;
    percent = 0;
    isfinish = false;
}

void TargetObj::Update() {
    isfinish = isfinish || !_target;
    const auto elapsed = static_cast<float>(Clock::PreciseTime() - startTime);
    if (isfinish || elapsed < 0) {
        return;
    }
    // onStart runs once, after the delay. It may stop the animation or remove the target, so both
    // are tested again before anything is applied.
    if (!std::exchange(_hasStarted, true)) {
        Notify(_animation.onStart);
        if (isfinish || !_target) {
            return;
        }
    }
    // With a duration of 2, an elapsed 0.5 gives 0.25, and 2.1 finishes at exactly 1. An elapsed
    // time of just 2 still counts as running, so the next update finishes it.
    isfinish = !(_animation.duration > 0 && elapsed <= _animation.duration);
    percent = isfinish ? 1 : elapsed / _animation.duration;
    // Applied before the callback, which therefore finds the target already in its new state. The
    // last step calls onComplete in place of onUpdate.
    Apply(isValueBySpace ? StateBetweenEnds() : StateOnTracks());
    Notify(isfinish ? _animation.onComplete : _animation.onUpdate);
}

State TargetObj::StateBetweenEnds() const {
    const float share = SpacePercentCurve.Evaluate(percent);
    const auto between = [&](auto value) {
        // Unclamped, so a curve may overshoot: a share of 1.1 between 0 and 10 gives 11.
        return Math::LerpUnclamped(*(_from.*value), *(_to.*value), share);
    };
    return {between(&State::pos), between(&State::rotate), between(&State::scale),
            between(&State::color), between(&State::alpha)};
}

State TargetObj::StateOnTracks() const {
    State state{_positions.Evaluate(percent), _rotations.Evaluate(percent),
                _scales.Evaluate(percent), _colors.Evaluate(percent), std::nullopt};
    if (!AlphaValueCurve.IsEmpty()) {
        state.alpha = AlphaValueCurve.Evaluate(percent);
    }
    return state;
}

std::optional<Vector3> TargetObj::Track::Evaluate(float progress) const {
    // AddKeyframe gives all three axes their keys together, so the first one speaks for the
    // others.
    if (axes[0].IsEmpty()) {
        return std::nullopt;
    }
    return Vector3(axes[0].Evaluate(progress), axes[1].Evaluate(progress),
                   axes[2].Evaluate(progress));
}

void TargetObj::Apply(const State& state) {
    SceneObject& target = *_target;
    if (state.pos) {
        _animation.isLocal ? target.SetLocalPosition(*state.pos) : target.SetPosition(*state.pos);
    }
    if (state.rotate) {
        _animation.isLocal ? target.SetLocalEuler(*state.rotate) : target.SetEuler(*state.rotate);
    }
    if (state.scale) {
        target.SetLocalScale(*state.scale);
    }
    auto* widget = target.Get<UIWidget>();
    if (widget != nullptr && state.color) {
        // The colour goes in with a fixed fourth component of 1, and the alpha is set after it to
        // have the last word.
        widget->SetColor(Color::FromVector(Vector4(*state.color, 1)));
    }
    if (widget != nullptr && state.alpha) {
        widget->SetAlpha(*state.alpha);
    }
}

} // namespace Vesk
