/*
 * Describes a controller as plain data in which the parts refer to each other by index. Conditions
 * index the parameters, transitions the states of their own layer, and states the clips of the
 * whole graph. Reordering one of these lists breaks the indices into it.
 */
#pragma once

#include "platform/animation/clips/Playhead.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk {

class DataNode;
class ImportContext;

// The states, transitions and parameters of a controller, shared by all that is made from it.
struct StateGraph {
    struct Parameter {
        enum class Type { Bool, Trigger, Int, Float };

        // CRC-32 of the name, which is what FindParameter compares.
        std::int32_t hash = 0;
        Type type = Type::Bool;
        double initial = 0;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::size_t parameter = 0;
        // With the operand 0, this default means "is set".
        Test test = Test::NotEqual;
        double operand = 0;
    };

    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions;
        // Compared with the playhead's progress; the transition waits until that is reached.
        std::optional<float> exitTime;
        // Length of the fade in seconds; 0 switches at once.
        float duration = 0;
    };

    struct State {
        std::string name;
        std::optional<std::size_t> clip; // among the graph's clips
        float speed = 1;
        WrapMode wrap = WrapMode::Default;
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::optional<std::size_t> FindState(std::string_view name) const;

        std::vector<State> states; // never empty
        // Tried before the current state's own, whichever state is playing.
        std::vector<Transition> anyState;
        float weight = 1;
        std::vector<std::string> mask;
    };

    static StateGraph Read(const DataNode& file, const ImportContext& context);

    std::optional<std::size_t> FindParameter(std::int32_t hash) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

} // namespace Vesk
