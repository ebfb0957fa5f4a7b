#pragma once

#include "platform/animation/controllers/StateGraph.h"

#include <array>
#include <span>

namespace Vesk {

class AnimatorController;

// One layer of a controller as it runs: the current state, and earlier ones that are fading out.
class LayerPlayback {
public:
    struct Playing {
        const StateGraph::State* state = nullptr;
        Playhead playhead;
        float weight = 1;
        bool sendsEvents = true;
    };

    // Starts in the first state. The layer must outlive this.
    explicit LayerPlayback(const StateGraph::Layer& layer);

    const StateGraph::Layer& Layer() const { return *_layer; }
    const Playing& Current() const { return _playing[_count - 1]; }
    // Oldest first; the weights add up to 1.
    std::span<const Playing> Blend() const { return {_playing.data(), _count}; }

    // The states that this interrupts send no more events: an old end must not pass for the new.
    void Enter(std::size_t state, float phase, float fadeSeconds);

    void Advance(const AnimatorController& controller, float seconds, PassedEvents& events);

    // Takes the first transition that fits, if any, and resets the triggers it used.
    void FollowTransitions(const StateGraph& graph, std::span<double> parameters);

private:
    static constexpr std::size_t kMaxBlended = 4;

    void Push(std::size_t state, float phase, float fadeSeconds);
    void Fade(float seconds);
    const StateGraph::Transition* FindTransition(std::span<const StateGraph::Transition> candidates,
                                                 const StateGraph& graph,
                                                 std::span<const double> parameters) const;

    // The count first, so that a layer that plays one state is read from one cache line or two.
    const StateGraph::Layer* _layer;
    std::size_t _count = 0;
    float _fadeLeft = 0;
    std::array<Playing, kMaxBlended> _playing;
};

} // namespace Vesk
