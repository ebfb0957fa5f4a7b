#pragma once

#include "platform/animation/controllers/StateGraph.h"
#include "platform/base/Asset.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vesk {

// What an Animator runs: a state graph, and the clip that each state plays.
class AnimatorController : public Asset {
public:
    explicit AnimatorController(StateGraph graph);

    const StateGraph& Graph() const { return *_graph; }
    // May be none.
    const std::shared_ptr<AnimationClip>& ClipOf(const StateGraph::State& state) const;

protected:
    std::shared_ptr<const StateGraph> _graph;
    std::vector<std::shared_ptr<AnimationClip>> _clips; // stand in for the graph's, one for one
};

// A controller that shares another's graph and replaces some of its clips.
class AnimatorOverrideController : public AnimatorController {
public:
    // Starts with the base's name and its replacements, if it has any.
    explicit AnimatorOverrideController(const AnimatorController& base)
        : AnimatorController(base) {}

    std::shared_ptr<AnimatorOverrideController> Clone() const;

    // Plays a clip wherever the graph has one of that name; none restores the original. Returns
    // whether the graph has one. Running animators follow at once.
    bool Override(std::string_view originalName, const std::shared_ptr<AnimationClip>& clip);
};

} // namespace Vesk
