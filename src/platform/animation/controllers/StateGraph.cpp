/*
 * Reads a controller's description into a StateGraph, turning names into indices as it goes.
 * Parameters come first, then each layer's states, then its transitions, because conditions look
 * up parameters and transitions look up states. Mistakes such as an unknown name are reported
 * through Fail on the node concerned. The indices stay valid only while the vectors keep their
 * order.
 */
#include "platform/animation/controllers/StateGraph.h"

#include "platform/animation/clips/AnimationClip.h"
#include "platform/assets/ImportContext.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vesk {
namespace {

using Condition = StateGraph::Condition;
using Parameter = StateGraph::Parameter;

constexpr std::pair<std::string_view, Parameter::Type> kParameterTypes[] = {
    {"bool", Parameter::Type::Bool},
    {"trigger", Parameter::Type::Trigger},
    {"int", Parameter::Type::Int},
    {"float", Parameter::Type::Float},
};

constexpr std::pair<std::string_view, Condition::Test> kOperators[] = {
    {"==", Condition::Test::Equal},
    {"!=", Condition::Test::NotEqual},
    {"<", Condition::Test::Less},
    {">", Condition::Test::Greater},
};

// A missing list reads as an empty one, so callers can loop without a check.
std::vector<DataNode> ItemsOf(const DataNode& record, std::string_view key) {
    const auto list = record.Find(key);
    return list ? list->Items() : std::vector<DataNode>();
}

// Searches from the front by the given member and returns the first match, or nothing.
template <typename Items, typename Key, typename Member>
std::optional<std::size_t> IndexOf(const Items& items, const Key& key, Member member) {
    const auto found = std::ranges::find(items, key, member);
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

Parameter::Type ReadParameterType(const DataNode& node) {
    for (const auto& [name, type] : kParameterTypes) {
        if (name == node.AsText()) {
            return type;
        }
    }
    node.Fail("expected bool, trigger, int or float");
}

Parameter ReadParameter(std::string_view name, const DataNode& node) {
    // The name itself is not kept; later lookups go by this hash.
    Parameter parameter{.hash = Text::Crc32(name)};
    // The short form gives only the type, as in "float", and leaves the initial value at 0. The
    // long form is a record with a type and an optional default.
    if (node.IsText()) {
        parameter.type = ReadParameterType(node);
        return parameter;
    }
    node.AllowOnly({"type", "default"});
    parameter.type = ReadParameterType(node["type"]);
    if (const auto initial = node.Find("default")) {
        // Values of all types are held as numbers, so true becomes 1 and false 0.
        parameter.initial = initial->IsBool() ? initial->AsBool() : initial->AsFloat();
    }
    return parameter;
}

// Takes a name alone, a name after "!", or a comparison with a number. "grounded" keeps the
// defaults and means not equal to 0, "!grounded" means equal to 0, and "speed > 2.5" gives Greater
// with the operand 2.5.
Condition ReadCondition(const DataNode& node, const StateGraph& graph) {
    Condition condition;
    std::string_view name = Text::Trim(node.AsText());
    if (name.starts_with('!')) {
        name.remove_prefix(1);
        condition.test = Condition::Test::Equal;
    }
    for (const auto& [sign, test] : kOperators) {
        if (const std::size_t place = name.find(sign); place != name.npos) {
            const auto operand = Text::ParseFloat(name.substr(place + sign.size()));
            if (!operand) {
                node.Fail(fmt::format("expected a number after {}", sign));
            }
            condition.test = test;
            condition.operand = *operand;
            // Only what stands before the sign is left, so that the lookup below gets the bare
            // name.
            name = Text::Trim(name.substr(0, place));
        }
    }
    // The index is stored rather than the hash, so playback can read the parameter's value
    // directly.
    const auto parameter = graph.FindParameter(Text::Crc32(name));
    if (!parameter) {
        node.Fail(fmt::format("unknown parameter \"{}\"", name));
    }
    condition.parameter = *parameter;
    return condition;
}

StateGraph::Transition ReadTransition(const DataNode& node, const StateGraph& graph,
                                      const StateGraph::Layer& layer) {
    node.AllowOnly({"to", "when", "exitTime", "duration"});
    // Finds only states that the layer already holds, so all of them must be in place before the
    // first transition is read.
    const auto target = layer.FindState(node["to"].AsText());
    if (!target) {
        node.Fail(fmt::format("unknown state \"{}\"", node["to"].AsText()));
    }
    StateGraph::Transition transition{.target = *target};
    for (const DataNode& condition : ItemsOf(node, "when")) {
        transition.conditions.push_back(ReadCondition(condition, graph));
    }
    // Left out, it stays empty, which differs from 0: a transition with an exit time does not
    // silence the events of the state it leaves.
    if (const auto exitTime = node.Find("exitTime")) {
        transition.exitTime = exitTime->AsFloat();
    }
    if (const auto duration = node.Find("duration")) {
        transition.duration = duration->AsFloat();
    }
    return transition;
}

StateGraph::State ReadState(const DataNode& node, StateGraph& graph, const ImportContext& context) {
    node.AllowOnly({"name", "clip", "speed", "loop", "transitions"});
    StateGraph::State state{.name = node["name"].AsText()};
    if (const auto clip = node.Find("clip")) {
        // The index is taken before the clip is added. Each state with a clip gets an entry of its
        // own, even if another state names the same clip.
        state.clip = graph.clips.size();
        graph.clips.push_back(context.Require<AnimationClip>(*clip));
    }
    if (const auto speed = node.Find("speed")) {
        state.speed = speed->AsFloat();
    }
    // Without this key the mode stays Default, which is neither of the two set here.
    if (const auto loop = node.Find("loop")) {
        state.wrap = loop->AsBool() ? WrapMode::Loop : WrapMode::Once;
    }
    return state;
}

StateGraph::Layer ReadLayer(const DataNode& node, StateGraph& graph, const ImportContext& context) {
    node.AllowOnly({"name", "states", "anyState", "weight", "mask"});
    StateGraph::Layer layer;
    const std::vector<DataNode> states = node["states"].Items();
    // Playback starts in state 0 without checking that there is one.
    if (states.empty()) {
        node.Fail("a layer needs a state");
    }
    for (const DataNode& state : states) {
        // Transitions find their target by name, so a second state of the same name could never be
        // reached by one.
        if (layer.FindState(state["name"].AsText())) {
            state.Fail("the layer has a state of this name already");
        }
        layer.states.push_back(ReadState(state, graph, context));
    }
    // A second pass, since a transition may lead to a later state: the first of three states can
    // name the third. Both lists have the same order, so i fits both.
    for (std::size_t i = 0; i < states.size(); ++i) {
        for (const DataNode& transition : ItemsOf(states[i], "transitions")) {
            layer.states[i].transitions.push_back(ReadTransition(transition, graph, layer));
        }
    }
    for (const DataNode& transition : ItemsOf(node, "anyState")) {
        layer.anyState.push_back(ReadTransition(transition, graph, layer));
    }
    for (const DataNode& name : ItemsOf(node, "mask")) {
        layer.mask.push_back(name.AsText());
    }
    if (const auto weight = node.Find("weight")) {
        // A weight of 1.5 becomes 1, and a negative one 0.
        layer.weight = Math::Clamp01(weight->AsFloat());
    }
    return layer;
}

} // namespace

std::optional<std::size_t> StateGraph::Layer::FindState(std::string_view name) const {
    return IndexOf(states, name, &State::name);
}

StateGraph StateGraph::Read(const DataNode& file, const ImportContext& context) {
    file.AllowOnly({"parameters", "layers"});
    StateGraph graph;
    if (const auto parameters = file.Find("parameters")) {
        // Must be done before the layers, whose conditions fail on a parameter that is not in the
        // graph yet.
        for (const auto& [name, parameter] : parameters->Members()) {
            graph.parameters.push_back(ReadParameter(name, parameter));
        }
    }
    // All layers add to the same list of clips, so a state's clip index counts across layers and
    // not within its own.
    for (const DataNode& layer : file["layers"].Items()) {
        graph.layers.push_back(ReadLayer(layer, graph, context));
    }
    return graph;
}

std::optional<std::size_t> StateGraph::FindParameter(std::int32_t hash) const {
    return IndexOf(parameters, hash, &Parameter::hash);
}

} // namespace Vesk
