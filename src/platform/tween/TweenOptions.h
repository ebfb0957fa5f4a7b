#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace Vesk {

class SceneObject;

// Scripts pass these by number.
enum class TweenLoop { None, Loop, PingPong };

// What a tween should do. Each kind of tween reads the members that concern it.
struct TweenOptions {
    using Value =
        std::variant<float, bool, Vector3, std::vector<Vector3>, Ref<SceneObject>, Ease, TweenLoop>;

    // Sets the member that a key of a script's table names, in any case; docs/assets/tweens.md
    // lists them. An unknown key, or a value of the wrong kind, changes nothing.
    void Set(std::string_view key, const Value& value);

    // The vector with those of x, y and z that are given in place of its own.
    Vector3 WithAxes(Vector3 vector) const;
    std::optional<float> GoalAlpha() const { return alpha ? alpha : amount; }

    // Goals.
    std::optional<Vector3> position;
    Ref<SceneObject> positionOf; // followed while it moves
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;
    std::optional<float> alpha;
    std::optional<float> amount; // of a shake on every axis; another name for a fade's alpha
    float from = 0;
    float to = 0;

    // Moves.
    std::vector<Vector3> path;
    bool moveToPath = true; // from where the object stands, rather than from the first point
    bool orientToPath = false;
    std::optional<Vector3> lookTarget;

    bool isLocal = false;

    // Timing, in seconds.
    float time = 1;
    float speed = 0; // when positive, in place of the time: units or degrees a second
    float delay = 0;
    Ease ease = Ease::OutExpo;
    TweenLoop loop = TweenLoop::None;
    bool ignoreTimeScale = false;

    // Once, when the delay has passed.
    std::function<void()> onStart;
    // After each step, with the value of a value tween.
    std::function<void(float)> onUpdate;
    // After the last step, when the tween is gone already; or after each round of a loop. Never for
    // a tween that is stopped or replaced.
    std::function<void()> onComplete;
};

} // namespace Vesk
