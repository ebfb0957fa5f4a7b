/*
 * Plays one layer of a state graph as a stack of at most four states, oldest first, whose last
 * entry is the current one. Advance moves the playheads and shifts weight towards the current
 * state, while FollowTransitions picks the next state by the parameters and the current playhead.
 * Enter and FollowTransitions both change state through Push, which keeps the weights adding up to
 * 1. States and transitions are pointers into the graph, which therefore must stay alive and
 * unchanged.
 */
#include "platform/animation/controllers/LayerPlayback.h"

#include "platform/animation/controllers/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace Vesk {
namespace {

using Condition = StateGraph::Condition;

bool Holds(const Condition& condition, double value) {
    switch (condition.test) {
    case Condition::Test::Equal:
        return value == condition.operand;
    case Condition::Test::NotEqual:
        return value != condition.operand;
    case Condition::Test::Less:
        return value < condition.operand;
    case Condition::Test::Greater:
        return value > condition.operand;
    }
    return false;
}

bool TestsTrigger(const Condition& condition, const StateGraph& graph) {
    return graph.parameters[condition.parameter].type == StateGraph::Parameter::Type::Trigger;
}

} // namespace

LayerPlayback::LayerPlayback(const StateGraph::Layer& layer) : _layer(&layer) {
    Push(0, 0, 0);
}

void LayerPlayback::Enter(std::size_t state, float phase, float fadeSeconds) {
    // Comes before Push, whose new entry starts with events on. The loop also covers unused slots,
    // which Push overwrites whole.
    for (Playing& playing : _playing) {
        playing.sendsEvents = false;
    }
    Push(state, phase, fadeSeconds);
}

void LayerPlayback::Advance(const AnimatorController& controller, float seconds,
                            PassedEvents& events) {
    for (Playing& playing : std::span(_playing.data(), _count)) {
        const StateGraph::State& state = *playing.state;
        playing.playhead.Advance(controller.ClipOf(state), seconds * state.speed, state.wrap,
                                 playing.sendsEvents ? &events : nullptr);
    }
    // The absolute value lets a fade go on when time runs backwards.
    if (_count > 1) {
        Fade(std::abs(seconds));
    }
}

void LayerPlayback::FollowTransitions(const StateGraph& graph, std::span<double> parameters) {
    const StateGraph::Transition* transition = FindTransition(_layer->anyState, graph, parameters);
    // A state's own transitions wait until its fade-in is over, but those of anyState can
    // interrupt a fade.
    if (!transition && _count == 1) {
        transition = FindTransition(Current().state->transitions, graph, parameters);
    }
    if (!transition) {
        return;
    }

    for (const Condition& condition : transition->conditions) {
        if (TestsTrigger(condition, graph)) {
            parameters[condition.parameter] = 0;
        }
    }
    if (transition->exitTime) {
        Push(transition->target, 0, transition->duration); // it ran its course: its events count
    } else {
        Enter(transition->target, 0, transition->duration);
    }
}

void LayerPlayback::Push(std::size_t state, float phase, float fadeSeconds) {
    // Written so that NaN counts as no fade too. With the count at 0, the new state replaces all
    // others at full weight.
    if (!(fadeSeconds > 0)) {
        _count = 0;
    } else if (_count == kMaxBlended) {
        // The oldest state makes room and its weight goes to the next: 0.1, 0.2, 0.3, 0.4 become
        // 0.3, 0.3, 0.4 before the new state joins at 0.
        _playing[1].weight += _playing[0].weight;
        std::shift_left(_playing.begin(), _playing.end(), 1);
        --_count;
    }
    _playing[_count] = {&_layer->states[state], Playhead(phase), _count == 0 ? 1.0f : 0.0f};
    ++_count;
    _fadeLeft = fadeSeconds;
}

void LayerPlayback::Fade(float seconds) {
    Playing& current = _playing[_count - 1];
    // Also catches a fade with no time left, which would divide by zero below.
    if (seconds >= _fadeLeft) {
        current.weight = 1;
        _playing[0] = current;
        _count = 1;
        return;
    }
    // Scaling by the time left makes the fade linear: with 0.4 s left, a step of 0.1 keeps 0.75 of
    // each earlier weight, and the next keeps 2/3 of that, which is half.
    const float kept = 1 - seconds / _fadeLeft;
    _fadeLeft -= seconds;
    current.weight = 1;
    for (Playing& earlier : std::span(_playing.data(), _count - 1)) {
        earlier.weight *= kept;
        current.weight -= earlier.weight;
    }
}

const StateGraph::Transition*
LayerPlayback::FindTransition(std::span<const StateGraph::Transition> candidates,
                              const StateGraph& graph, std::span<const double> parameters) const {
    const auto holds = [&](const Condition& c) { return Holds(c, parameters[c.parameter]); };
    const auto testsTrigger = [&](const Condition& c) { return TestsTrigger(c, graph); };

    for (const StateGraph::Transition& transition : candidates) {
        if (transition.exitTime && Current().playhead.Progress() < *transition.exitTime) {
            continue;
        }
        if (!std::ranges::all_of(transition.conditions, holds)) {
            continue;
        }
        // A condition that stays true would otherwise restart its state in every frame.
        const bool restarts = &_layer->states[transition.target] == Current().state;
        // A trigger is reset once used, and a restarted playhead must first reach its exit time
        // again.
        if (!restarts || transition.exitTime ||
            std::ranges::any_of(transition.conditions, testsTrigger)) {
            return &transition;
        }
    }
    return nullptr;
}

} // namespace Vesk
