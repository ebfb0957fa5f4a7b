#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Vector.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vesk {

class ILuaState;

// What a script asks of a fly animation.
struct FlyDescription {
    struct Animation {
        float duration = 1;
        float delay = 0;
        bool isLocal = true;
        std::optional<std::string> timeFunction;
        std::vector<Keyframe> values; // more keys for "cubic-bezier"; scripts cannot give them
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };

    struct State {
        std::optional<Vector3> pos;
        std::optional<Vector3> rotate; // degrees
        std::optional<Vector3> scale;
        std::optional<Vector3> color; // from 0 to 1
        std::optional<float> alpha;
    };

    // Either a way from one state to another, or states at percentages of the duration.
    struct Keyframes {
        std::optional<State> from;
        std::optional<State> to;
        std::map<int, State> byPercent;
    };

    // From the table at that index, less the callbacks. Throws for a value of the wrong type.
    static FlyDescription Read(ILuaState& lua, int index);

    bool IsEmpty() const { return !animation && !keyframes; }

    std::optional<Animation> animation;
    std::optional<Keyframes> keyframes;
};

} // namespace Vesk
