#pragma once

#include "platform/tween/TweenOptions.h"

namespace Vesk {

// What a tween changes. The tween keeps the time, and its motion does the changing.
class Motion {
public:
    // Notes where the object stands, and returns how far it has to go; 0 when that means nothing.
    virtual float Begin(SceneObject& object, const TweenOptions& options) = 0;
    // `t` is eased: 0 is the start and 1 the goal, and it may overshoot either.
    virtual void Apply(SceneObject& object, const TweenOptions& options, float t) = 0;
    // The tween is over, finished or not.
    virtual void End(SceneObject& /*object*/) {}

    virtual ~Motion() = default;

protected:
    // Exact at both ends.
    template <typename T>
    static T Blend(const T& from, const T& to, float t) {
        return t == 1 ? to : from + (to - from) * t;
    }
};

} // namespace Vesk
