#pragma once

#include "actors/tweens/FlyDescription.h"
#include "platform/base/Ref.h"
#include "platform/math/Curve.h"

#include <array>

namespace Vesk {

class SceneObject;

// One running fly animation: moves, turns and scales an object, and tints and fades its widget.
class TargetObj {
public:
    TargetObj(SceneObject& target, FlyDescription description);

    // Advances by the game's clock, and calls back.
    void Update();
    // Leaves the target where it is, and calls nothing.
    void Stop() { isfinish = true; }

    float Duration() const { return _animation.duration; }
    // Also takes back its end; the start time stays.
    void SetDuration(float seconds);
    // From 0 to 1.
    float Percent() const { return percent; }
    bool IsFinish() const { return isfinish; }
    bool Animates(const SceneObject& object) const { return _target == &object; }

private:
    using State = FlyDescription::State;

    // A vector over the progress; none without keys.
    struct Track {
        std::optional<Vector3> Evaluate(float progress) const;

        std::array<Curve, 3> axes;
    };

    void AdaptAnimationDate(FlyDescription::Animation animation);
    void AdaptKeyframesDate(const FlyDescription::Keyframes& keyframes);
    void AddKeyframe(float time, const State& state);

    State StateBetweenEnds() const;
    State StateOnTracks() const;
    void Apply(const State& state);

    Ref<SceneObject> _target;
    FlyDescription::Animation _animation;
    double startTime = 0;
    float percent = 0;
    bool _hasStarted = false;
    bool isfinish = false;

    // The way from one state to another, in which both have every value.
    bool isValueBySpace = false;
    Curve SpacePercentCurve = Curve::EaseInOut(0, 0, 1, 1);
    State _from;
    State _to;

    // Or else key frames.
    Track _positions;
    Track _rotations;
    Track _scales;
    Track _colors;
    Curve AlphaValueCurve;
};

} // namespace Vesk
